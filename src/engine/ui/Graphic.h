#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderContext;

/// Base of everything drawn: a tint colour and whether it catches pointer presses.
class Graphic : public Component {
 public:
  Color color = Color::white();
  /// A raycast target under the pointer receives (or, if not a control, swallows) presses.
  bool raycastTarget = true;
  /// Draws itself; called by the renderer in hierarchy order.
  virtual void draw(RenderContext& /*ctx*/) {}

  /// Tint of a control's state (pressed, disabled), set by its Selectable; multiplies `color`.
  Color stateTint = Color::white();

  /// The colour to draw with: `color` times the state tint.
  Color drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }
};

}  // namespace engine
