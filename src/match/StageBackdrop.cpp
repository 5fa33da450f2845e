/*
 * Mirrors the source image's sprite onto the stage's sprite renderer and greys that renderer by a
 * share it remembers.
 */
#include "match/StageBackdrop.h"

#include <algorithm>

#include "engine/Inspector.h"

namespace velmora {

void StageBackdrop::sync() {
  engine::Image* from = source.get();
  engine::SpriteRenderer* to = target.get();
  if (from && to && from->sprite != to->sprite) to->sprite = from->sprite;
}

void StageBackdrop::setShade(float shade) {
  shade_ = std::clamp(shade, 0.0f, 1.0f);
  if (engine::SpriteRenderer* to = target.get()) {
    // A shade of 0.25 gives 0.75 in red, green and blue alike, so the background darkens without a
    // tint.
    const float v = 1.0f - shade_;
    to->color = {v, v, v, to->color.a};
  }
}

}  // namespace velmora

using velmora::StageBackdrop;

ENGINE_INSPECT(StageBackdrop) {
  cls.field("source", &StageBackdrop::source).required().field("target", &StageBackdrop::target).required();
  cls.property("shade", [](StageBackdrop& b) { return b.shade(); });
}
