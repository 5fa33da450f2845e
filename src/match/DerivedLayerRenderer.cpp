#include "match/DerivedLayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"

namespace velmora {

namespace {

// The cache's largest texture side: a key is capped to it.
constexpr float kMaxSide = 4096;

int roundUpToStep(float v) {
  int n = static_cast<int>(std::ceil(v - 1e-3f));
  if (n < 1) n = 1;
  return (n + engine::AssetCache::kSizeStep - 1) / engine::AssetCache::kSizeStep * engine::AssetCache::kSizeStep;
}

// The raster key the cache files a sprite of this size under when drawn at pw x ph pixels: one
// uniform scale covering both axes, capped, rounded up to the size step.
std::pair<int, int> rasterKey(engine::Vec2 size, float pw, float ph) {
  const float s = std::max(pw / size.x, ph / size.y);
  float w = size.x * s, h = size.y * s;
  if (const float longest = std::max(w, h); longest > kMaxSide) {
    w *= kMaxSide / longest;
    h *= kMaxSide / longest;
  }
  return {std::min(roundUpToStep(w), static_cast<int>(kMaxSide)), std::min(roundUpToStep(h), static_cast<int>(kMaxSide))};
}

// A drawn size that the cache files under `key` (the smaller of its two scales gives it back).
engine::Vec2 sizeFor(engine::Vec2 size, std::pair<int, int> key) {
  const float s = std::min(key.first / size.x, key.second / size.y);
  return {size.x * s, size.y * s};
}

}  // namespace

ENGINE_INSPECT(DerivedLayerRenderer) {
  cls.property("sprite", [](DerivedLayerRenderer& r) { return r.sprite; });
  cls.property("order", [](DerivedLayerRenderer& r) { return r.order; });
  cls.property("flipX", [](DerivedLayerRenderer& r) { return r.flipX; });
  cls.field("suffix", &DerivedLayerRenderer::suffix);
  cls.property("alpha", [](DerivedLayerRenderer& s) { return s.color.a; },
               [](DerivedLayerRenderer& s, float a) { s.color.a = a; });
  cls.property("enabled", [](DerivedLayerRenderer& s) { return s.enabled(); },
               [](DerivedLayerRenderer& s, bool on) { s.setEnabled(on); });
}

void DerivedLayerRenderer::resolve() {
  if (!derived()) return;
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
    const std::string derivedId = source.empty() ? std::string() : source + suffix;
    lastDerived_ = !derivedId.empty() && !engine::AssetCache::get().spritePath(derivedId).empty() ? derivedId : std::string();
  }
  sprite = lastDerived_;
}

bool DerivedLayerRenderer::drawFrom(engine::RenderContext& ctx, std::pair<int, int> key) {
  engine::AssetCache& cache = engine::AssetCache::get();
  engine::Vec2 size;
  if (!cache.spriteSize(sprite, size)) return false;
  const engine::Vec2 px = sizeFor(size, key);
  if (ctx.collecting()) {
    ctx.collect->push_back({sprite, px.x, px.y});
    return true;
  }
  const engine::CachedTexture* t = cache.sprite(ctx.renderer(), sprite, px.x, px.y);
  if (!t || t->pending) return false;
  if (!t->texture || t->fullWidth <= 0 || t->fullHeight <= 0) return true;  // nothing visible
  // The trimmed texture's place in the whole picture, mirrored with flipX.
  const engine::Rect& r = ctx.rect;
  const float fw = static_cast<float>(t->fullWidth), fh = static_cast<float>(t->fullHeight);
  float u0 = t->trimX / fw, u1 = (t->trimX + t->width) / fw;
  const float v0 = t->trimY / fh, v1 = (t->trimY + t->height) / fh;
  if (flipX) std::tie(u0, u1) = std::pair{1 - u1, 1 - u0};
  ctx.drawTexture(t->texture, &t->area, {r.x + u0 * r.w, r.y + v0 * r.h, (u1 - u0) * r.w, (v1 - v0) * r.h}, drawColor(),
                  flipX, t->opaque);
  return true;
}

void DerivedLayerRenderer::draw(engine::RenderContext& ctx) {
  resolve();
  engine::AssetCache& cache = engine::AssetCache::get();
  // Without raster workers every size is rasterized when drawn (headless runs, photos, other
  // targets): nothing could stand in for it, so it is drawn as asked.
  engine::Vec2 size;
  if (sprite.empty() || !cache.backgroundRasterization() || ctx.renderer() != cache.screen() ||
      (ctx.rect.w == 0 && ctx.rect.h == 0) || !cache.spriteSize(sprite, size)) {
    SpriteRenderer::draw(ctx);
    return;
  }
  const float scale = ctx.rasterScale();
  const float pw = std::fabs(ctx.rect.w) * scale, ph = std::fabs(ctx.rect.h) * scale;
  const std::pair<int, int> wanted = rasterKey(size, pw, ph);
  if (wanted != wanted_) {
    wanted_ = wanted;
    wantedFrames_ = 0;
  } else if (!ctx.collecting()) {
    ++wantedFrames_;
  }
  std::vector<std::pair<int, int>> cached = cache.cachedSizes(sprite);
  if (std::find(cached.begin(), cached.end(), wanted) != cached.end() && drawFrom(ctx, wanted)) return;
  if (cached.empty()) {
    // A picture never drawn before: it shows once it is made, as any sprite does.
    SpriteRenderer::draw(ctx);
    return;
  }
  if (wantedFrames_ >= kSettleFrames) cache.prefetchAhead({{sprite, pw, ph}}, true);
  // Meanwhile the nearest raster it has stands in: a little soft or a little fine for a moment.
  std::sort(cached.begin(), cached.end(), [&](const auto& a, const auto& b) {
    return std::fabs(std::log(static_cast<float>(a.first) / wanted.first)) <
           std::fabs(std::log(static_cast<float>(b.first) / wanted.first));
  });
  for (const auto& key : cached)
    if (key != wanted && drawFrom(ctx, key)) return;
  SpriteRenderer::draw(ctx);
}

}  // namespace velmora
