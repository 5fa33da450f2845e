#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A horizontal value control between `minValue` and `maxValue`. The player presses or drags
/// along its track; every change of `value` made by the player or by `setValue` runs the change
/// actions with the new value as their last argument. The fill rect's right anchor and the
/// handle rect's anchors follow the normalized value.
class Slider : public Behaviour<Slider, Selectable> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// The current value; writing it directly changes it without running the change actions.
  float value = 0.0f;
  bool wholeNumbers = false;
  ActionList<float> onValueChanged;
  /// The bar that grows from the left edge (anchors 0..value), or none.
  Weak<GameObject> fillRect;
  /// The knob placed at the value (anchors at value), or none.
  Weak<GameObject> handleRect;

  /// Sets the value (clamped, rounded when whole numbers) and runs the change actions if it changed.
  void setValue(float v);
  /// Sets the value without running the change actions.
  void setValueWithoutNotify(float v);
  /// The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  /// Sets the value from a fraction of the range (notifying like setValue).
  void setNormalizedValue(float n);

  void OnEnable() override;
  void LateUpdate() override;
  bool handlesPress() const override { return true; }
  bool handlesDrag() const override { return true; }
  bool useDragThreshold() const override { return false; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

 private:
  float clampValue(float v) const;
  void setFromPointer(Vec2 refPos);
  void updateVisuals();
};

}  // namespace engine
