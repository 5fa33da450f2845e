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
};

}  // namespace engine
