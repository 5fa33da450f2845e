#include "freemode/BackHairLayer.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"

namespace velmora::freemode {

void BackHairLayer::resolve() {
  engine::Image* own = gameObject()->GetComponent<engine::Image>();
  if (!own) return;
  std::string source;
  for (const auto& weak : sources) {
    engine::Image* s = weak.get();
    // A hidden layer is not what the player sees; the next one down is.
    if (!s || !s->enabled() || !s->gameObject()->activeSelf() || s->sprite.empty() || s->color.a <= 0) continue;
    source = s->sprite;
    break;
  }
  if (source == lastSource_) return;
  lastSource_ = source;
  const std::string back = source.empty() ? std::string() : source + "_back";
  // Only a hair drawn with a back part has one to show; the rest leave the layer empty.
  const bool shown = !back.empty() && !engine::AssetCache::get().spritePath(back).empty();
  own->sprite = shown ? back : std::string();
  own->setEnabled(shown);
}

}  // namespace velmora::freemode

using velmora::freemode::BackHairLayer;

ENGINE_INSPECT(BackHairLayer) { cls.field("sources", &BackHairLayer::sources); }
