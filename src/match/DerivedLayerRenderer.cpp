#include "match/DerivedLayerRenderer.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"

namespace velmora {

ENGINE_INSPECT(DerivedLayerRenderer) {
  cls.property("sprite", [](DerivedLayerRenderer& r) { return r.sprite; });
  cls.property("order", [](DerivedLayerRenderer& r) { return r.order; });
  cls.field("suffix", &DerivedLayerRenderer::suffix);
}

void DerivedLayerRenderer::resolve() {
  std::string source;
  for (const auto& weak : sources) {
    engine::SpriteRenderer* s = weak.get();
    // A hidden or faded-out layer is not what the player sees; the next one down is. Only the
    // slot's own switch counts: a figure waiting off stage (inactive) still says what it will show.
    if (!s || !s->enabled() || !s->gameObject()->activeSelf() || s->sprite.empty() || s->color.a <= 0) continue;
    source = s->sprite;
    break;
  }
  if (source != lastSource_) {
    lastSource_ = source;
    const std::string derived = source.empty() ? std::string() : source + suffix;
    lastDerived_ = !derived.empty() && !engine::AssetCache::get().spritePath(derived).empty() ? derived : std::string();
  }
  sprite = lastDerived_;
}

void DerivedLayerRenderer::draw(engine::RenderContext& ctx) {
  resolve();
  SpriteRenderer::draw(ctx);
}

}  // namespace velmora
