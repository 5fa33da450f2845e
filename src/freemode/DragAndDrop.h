#pragma once
#include <functional>
#include <string>

#include "engine/ui/PointerTarget.h"

namespace velmora::freemode {

/// A make-up tool the player drags: it follows the pointer while pressed and, when let go,
/// hands itself to its callback (when one is set).
class DragAndDrop : public engine::Behaviour<DragAndDrop, engine::PointerTarget> {
 public:
  std::function<void(DragAndDrop*)> dragEndedCallback;
  bool isDragging = false;
  /// "foundation" for the tool whose movement runs mirrored.
  std::string foundation;

  /// Moves the tool by the pointer's offset from it (every frame while dragging).
  void follow(engine::Vec2 pointer);

  bool handlesPress() const override { return true; }
  bool handlesDrag() const override { return true; }
  bool useDragThreshold() const override { return false; }
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  void Update() override;
};

}  // namespace velmora::freemode
