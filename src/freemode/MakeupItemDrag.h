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

  /// Whether a reference-pixel point lies over the face area that takes the drop.
  static bool overFace(engine::Vec2 point);
  /// Puts the tick on this item and takes it off the other items of its list.
  void markWorn();

  bool handlesDrag() const override { return true; }
  void onInitializePotentialDrag(const engine::PointerEvent& e) override;
  void onBeginDrag(const engine::PointerEvent& e) override;
  void onDrag(const engine::PointerEvent& e) override;
  void onEndDrag(const engine::PointerEvent& e) override;
  void OnDisable() override;

 private:
  void moveGhost(engine::Vec2 point);
  void dropGhost();
  engine::Weak<engine::ScrollRect> list_;
  engine::Weak<engine::GameObject> ghost_;
};

}  // namespace velmora::freemode
