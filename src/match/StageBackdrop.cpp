/*
 * Copies the sprite of a UI image to a sprite renderer when sync is called, writing only when both
 * exist and differ.
 */
#include "match/StageBackdrop.h"

#include "engine/Inspector.h"

namespace velmora {

void StageBackdrop::sync() {
  engine::Image* from = source.get();
  engine::SpriteRenderer* to = target.get();
  if (from && to && from->sprite != to->sprite) to->sprite = from->sprite;
}

}  // namespace velmora

using velmora::StageBackdrop;

ENGINE_INSPECT(StageBackdrop) {
  cls.field("source", &StageBackdrop::source).required().field("target", &StageBackdrop::target).required();
}
