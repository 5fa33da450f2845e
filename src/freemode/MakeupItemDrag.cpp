#include "freemode/MakeupItemDrag.h"

#include <cmath>

#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "freemode/dropArea.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"
#include "scenes/kit/ItemSlot.h"

namespace velmora::freemode {
namespace {
// The carried copy is drawn a little larger than the slot, so the finger does not hide it.
constexpr float kGhostSize = 150;
}  // namespace

bool MakeupItemDrag::overFace(engine::Vec2 point) {
  dropArea* area = dropArea::instance.get();
  return area && area->gameObject()->activeInHierarchy() && area->transform().worldRect().contains(point);
}

std::string MakeupItemDrag::wornKeyOf(const std::string& operation) {
  static const std::pair<const char*, const char*> kKeys[] = {
      {"lipstick1", "lipstick"}, {"eyeLiners1", "eyeLiners"}, {"eyeShadow1", "eyeShadow"}, {"lens1", "lens"},
      {"eyeLashes1", "eyeLashes"}, {"eyeBrows1", "eyeBrows"}, {"blush1", "blush"}, {"contour1", "contour"},
      {"foundation1", "foundation"}, {"hairs1", "hairs"}, {"nosepins1", "nosepin"}};
  const size_t dot = operation.rfind('.');
  const std::string op = dot == std::string::npos ? operation : operation.substr(dot + 1);
  for (const auto& [name, key] : kKeys)
    if (op == name) return key;
  return {};
}

void MakeupItemDrag::LateUpdate() {
  if (wornKey.empty()) return;
  if (auto* tick = kit::itemSlotHandles(gameObject()).tick.get()) {
    const bool worn = prefs().GetInt(wornKey, 0) == number;
    if (tick->activeSelf() != worn) tick->SetActive(worn);
  }
}

void MakeupItemDrag::onInitializePotentialDrag(const engine::PointerEvent& e) {
  list_.reset(gameObject()->GetComponentInParent<engine::ScrollRect>());
  carrying = false;
  // A moving list stops under the finger, as it would if the press had gone to the list.
  if (auto* l = list_.get()) l->onInitializePotentialDrag(e);
}

void MakeupItemDrag::onBeginDrag(const engine::PointerEvent& e) {
  const engine::Vec2 d = e.position - e.pressPosition;
  // Sideways is the list's own direction; only a drag that leaves it towards the face carries
  // the item.
  carrying = std::fabs(d.y) > std::fabs(d.x);
  if (!carrying) {
    if (auto* l = list_.get()) l->onBeginDrag(e);
    return;
  }
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine::GameObject* g = engine::GameObject::Create("DraggedMakeup", root);
  g->transform().setRect({0.5f, 0.5f}, {0, 0}, {kGhostSize, kGhostSize});
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = icon;
  image->preserveAspect = true;
  // The copy must not stand between the pointer and the face it is dropped on.
  image->raycastTarget = false;
  ghost_.reset(g);
  moveGhost(e.position);
}

void MakeupItemDrag::onDrag(const engine::PointerEvent& e) {
  if (!carrying) {
    if (auto* l = list_.get()) l->onDrag(e);
    return;
  }
  moveGhost(e.position);
}

void MakeupItemDrag::onEndDrag(const engine::PointerEvent& e) {
  if (!carrying) {
    if (auto* l = list_.get()) l->onEndDrag(e);
    return;
  }
  carrying = false;
  dropGhost();
  // Dropped on the face, the item goes on exactly as a tap puts it on; anywhere else it goes back.
  if (overFace(e.position))
    if (auto* b = gameObject()->GetComponent<engine::Button>()) b->Press();
}

void MakeupItemDrag::OnDisable() {
  carrying = false;
  dropGhost();
}

void MakeupItemDrag::moveGhost(engine::Vec2 point) {
  engine::GameObject* g = ghost_.get();
  if (!g) return;
  engine::Transform& t = g->transform();
  const engine::Vec2 at = t.worldPosition();
  t.anchoredPosition.x += point.x - at.x;
  t.anchoredPosition.y += point.y - at.y;
}

void MakeupItemDrag::dropGhost() {
  if (engine::GameObject* g = ghost_.get(); g && engine::World::exists()) engine::World::current().Destroy(g);
  ghost_.reset();
}

}  // namespace velmora::freemode

using velmora::freemode::MakeupItemDrag;
ENGINE_INSPECT(MakeupItemDrag) {
  cls.field("carrying", &MakeupItemDrag::carrying)
      .field("icon", &MakeupItemDrag::icon)
      .field("wornKey", &MakeupItemDrag::wornKey)
      .field("number", &MakeupItemDrag::number);
}
