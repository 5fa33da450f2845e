#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

/// Base of the controls a player presses: the interactable flag and the colour transition of its
/// target graphic (normal, pressed, disabled).
class Selectable : public PointerTarget {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::white();
  Color pressedColor = Color::rgba(200, 200, 200);
  Color disabledColor = Color::rgba(200, 200, 200, 128);
  /// The graphic the transition tints (default: the first graphic on the same object).
  Weak<Graphic> targetGraphic;

  /// Interactable, active and enabled, and every canvas group above allows interaction.
  bool isInteractable() const;
  /// True while a press that began on it is held.
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

  /// Tints the target graphic for the current state; the renderer calls it every frame with
  /// whether the canvas groups above allow interaction.
  void applyTransition(bool groupsInteractable);

 protected:
  bool pressed_ = false;
};

}  // namespace engine
