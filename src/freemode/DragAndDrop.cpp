#include "freemode/DragAndDrop.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Input.h"

namespace velmora::freemode {

void DragAndDrop::onPointerDown(const engine::PointerEvent&) { isDragging = true; }

void DragAndDrop::onPointerUp(const engine::PointerEvent&) {
  if (!isDragging) return;
  isDragging = false;
  if (dragEndedCallback) dragEndedCallback(this);
}

void DragAndDrop::Update() {
  if (isDragging) follow(engine::Input::get().pointerPosition());
}

void DragAndDrop::follow(engine::Vec2 pointer) {
  // The tool's own animation would fight the pointer for its position.
  if (auto* anim = gameObject()->GetComponent<engine::Animator>()) anim->setEnabled(false);
  engine::Transform& t = transform();
  const engine::Vec2 at = t.worldPosition();
  engine::Vec2 d{pointer.x - at.x, pointer.y - at.y};
  // The step is taken along the tool's own axes: the foundation sponge is drawn turned half
  // round, so its step is negated to land on the pointer.
  if (foundation == "foundation") d = {-d.x, -d.y};
  const float r = t.localRotation * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  t.anchoredPosition.x += c * d.x - s * d.y;
  t.anchoredPosition.y += s * d.x + c * d.y;
}

}  // namespace velmora::freemode

using velmora::freemode::DragAndDrop;
ENGINE_INSPECT(DragAndDrop) {
  cls.field("isDragging", &DragAndDrop::isDragging).field("foundation", &DragAndDrop::foundation);
}
