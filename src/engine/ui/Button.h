#pragma once
#include "engine/ui/Actions.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable control: runs its click actions, in order, when a press that began on it is
/// released inside it while it is interactable (and no scroll list took the drag over).
class Button : public Behaviour<Button, Selectable> {
 public:
  ActionList<> onClick;

  /// Runs the click actions as a click would; nothing when not interactable.
  void Press();

  bool handlesPress() const override { return true; }
  void onPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
