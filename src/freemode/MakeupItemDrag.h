#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/ScrollRect.h"

namespace velmora::freemode {

/// A make-up item of a list that can be dragged onto the face: a drag that leaves the list
/// mostly upwards carries a copy of the item's picture, and letting go over the face applies the
/// item as its tap does. A mostly sideways drag scrolls the list as before.
class MakeupItemDrag : public engine::Behaviour<MakeupItemDrag, engine::PointerTarget> {
 public:
  /// The picture the dragged copy shows.
  std::string icon;
  /// Whether a copy of the item is being carried (the drag was not handed to the list).
  bool carrying = false;
  /// The settings key that holds the worn item of this item's list, and this item's number there:
  /// the tick shows while they match, whatever put the item on or took it off (a tap, a drop, undo).
  std::string wornKey;
  int number = 0;

  /// Whether a reference-pixel point lies over the face area that takes the drop.
  static bool overFace(engine::Vec2 point);
  /// The worn-item key a list operation ("listSubCategoryManager.lipstick1") writes ("" if none).
  static std::string wornKeyOf(const std::string& operation);

  bool handlesDrag() const override { return true; }
  void onInitializePotentialDrag(const engine::PointerEvent& e) override;
  void onBeginDrag(const engine::PointerEvent& e) override;
  void onDrag(const engine::PointerEvent& e) override;
  void onEndDrag(const engine::PointerEvent& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void moveGhost(engine::Vec2 point);
  void dropGhost();
  engine::Weak<engine::ScrollRect> list_;
  engine::Weak<engine::GameObject> ghost_;
};

}  // namespace velmora::freemode
