/*
 * Keeps the image on its own object matching a source image in sprite, colour and enabled state,
 * copying them in the late update so changes made earlier in the frame are included.
 */
#include "freemode/MirrorLayer.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"

namespace velmora::freemode {

void MirrorLayer::LateUpdate() {
  auto* from = source.get();
  auto* to = gameObject()->GetComponent<engine::Image>();
  if (!from || !to) return;
  to->sprite = from->sprite;
  to->color = from->color;
  // The enabled state is set only when it differs, so an unchanged frame makes no call.
  if (to->enabled() != from->enabled()) to->setEnabled(from->enabled());
}

}  // namespace velmora::freemode

using velmora::freemode::MirrorLayer;
ENGINE_INSPECT(MirrorLayer) { cls.field("source", &MirrorLayer::source).required(); }
