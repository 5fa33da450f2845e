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

engine::RegionRequest DerivedLayerRenderer::partFor(const std::string& sprite, engine::Vec2 size,
                                                    const engine::Rect& r, bool flipX, const engine::Affine& m,
                                                    float mappingScale) {
  engine::RegionRequest part{sprite, {0, 0, 0, 0}, 0, 0};
  // The screen in the layer's own space, as fractions of the picture.
  const engine::Affine inv = m.inverse();
  const engine::Vec2 a = inv.apply({0, 0}), b = inv.apply({1080, 1920});
  float fx0 = std::clamp((std::min(a.x, b.x) - r.x) / r.w, 0.0f, 1.0f);
  float fx1 = std::clamp((std::max(a.x, b.x) - r.x) / r.w, 0.0f, 1.0f);
  const float fy0 = std::clamp((std::min(a.y, b.y) - r.y) / r.h, 0.0f, 1.0f);
  const float fy1 = std::clamp((std::max(a.y, b.y) - r.y) / r.h, 0.0f, 1.0f);
  if (flipX) std::tie(fx0, fx1) = std::pair{1 - fx1, 1 - fx0};
  if (!(fx1 > fx0) || !(fy1 > fy0)) return part;  // none of it on the screen (or no usable matrix)
  constexpr float kGrid = 32;
  const float x0 = std::floor(fx0 * size.x / kGrid) * kGrid, y0 = std::floor(fy0 * size.y / kGrid) * kGrid;
  const float x1 = std::min(size.x, std::ceil(fx1 * size.x / kGrid) * kGrid);
  const float y1 = std::min(size.y, std::ceil(fy1 * size.y / kGrid) * kGrid);
  // Sixteenths of a pixel a unit; a hair over a step (a float's rounding) stays on it.
  const float perUnit = std::ceil(r.w / size.x * std::fabs(m.a) * mappingScale * 16 - 0.01f) / 16;
  part.region = {x0, y0, x1 - x0, y1 - y0};
  // Beyond any texture side (a runaway scale) it stays a number the cache refuses.
  constexpr float kMaxPixels = 1 << 20;
  if (!(perUnit > 0)) return {sprite, {0, 0, 0, 0}, 0, 0};
  part.pixelWidth = static_cast<int>(std::ceil(std::min(part.region.w * perUnit, kMaxPixels)));
  part.pixelHeight = static_cast<int>(std::ceil(std::min(part.region.h * perUnit, kMaxPixels)));
  return part;
}

bool DerivedLayerRenderer::drawnInParts(float pw, float ph, const engine::ScreenMapping& screen) {
  return pw * ph > static_cast<float>(screen.pixelWidth) * screen.pixelHeight * kPartAboveScreens;
}

bool DerivedLayerRenderer::drawPart(engine::RenderContext& ctx, engine::Vec2 size) {
  const engine::Affine& m = ctx.matrix;
  const engine::Rect& r = ctx.rect;
  if (std::fabs(m.b) > 1e-5f || std::fabs(m.c) > 1e-5f || !(r.w > 0) || !(r.h > 0)) return false;
  const engine::RegionRequest part = partFor(sprite, size, r, flipX, m, ctx.mapping().scale);
  if (part.region.w <= 0) return true;  // nothing of it on the screen
  if (!ctx.collecting()) {
    partFrames_ = part == wantedPart_ ? partFrames_ + 1 : 0;
    wantedPart_ = part;
  }
  engine::RegionRasters& parts = engine::RegionRasters::get();
  const bool workers = engine::AssetCache::get().backgroundRasterization();
  if (ctx.collecting()) return !workers || parts.ready(ctx.renderer(), part);
  // With raster workers a part is asked for only once the view holds: a moving camera would
  // otherwise ask for a new part every frame. A picture with no raster to stand in for it (an
  // item just put on) is asked for at once.
  if (workers && partFrames_ < kSettleFrames && !parts.ready(ctx.renderer(), part) &&
      !engine::AssetCache::get().cachedSizes(sprite).empty())
    return false;
  const engine::CachedTexture* t = parts.find(ctx.renderer(), part);
  if (!t) return false;
  if (!t->texture || t->width <= 0) return true;
  // The visible pixels' place in the part, then in the picture, then in the layer's rectangle.
  const float u0 = (part.region.x + t->trimX * part.region.w / t->fullWidth) / size.x;
  const float u1 = (part.region.x + (t->trimX + t->width) * part.region.w / t->fullWidth) / size.x;
  const float v0 = (part.region.y + t->trimY * part.region.h / t->fullHeight) / size.y;
  const float v1 = (part.region.y + (t->trimY + t->height) * part.region.h / t->fullHeight) / size.y;
  float du0 = u0, du1 = u1;
  if (flipX) std::tie(du0, du1) = std::pair{1 - u1, 1 - u0};
  ctx.drawTexture(t->texture, &t->area, {r.x + du0 * r.w, r.y + v0 * r.h, (du1 - du0) * r.w, (v1 - v0) * r.h},
                  drawColor(), flipX, false);
  return true;
}

void DerivedLayerRenderer::drawSteady(engine::RenderContext& ctx, engine::Vec2 size, float pw, float ph, bool ask) {
  engine::AssetCache& cache = engine::AssetCache::get();
  const std::pair<int, int> wanted = rasterKey(size, pw, ph);
  // Only the drawing pass counts: the gathering pass before it may place the layer otherwise.
  if (!ctx.collecting()) {
    wantedFrames_ = wanted == wanted_ ? wantedFrames_ + 1 : 0;
    wanted_ = wanted;
  }
  std::vector<std::pair<int, int>> cached = cache.cachedSizes(sprite);
  if (ask && std::find(cached.begin(), cached.end(), wanted) != cached.end() && drawFrom(ctx, wanted)) return;
  if (cached.empty()) {
    // A picture never drawn before: it shows once it is made, as any sprite does.
    if (ask) SpriteRenderer::draw(ctx);
    return;
  }
  if (ask && wantedFrames_ >= kSettleFrames) cache.prefetchAhead({{sprite, pw, ph}}, true);
  // Meanwhile the nearest raster it has stands in: a little soft or a little fine for a moment.
  std::sort(cached.begin(), cached.end(), [&](const auto& a, const auto& b) {
    return std::fabs(std::log(static_cast<float>(a.first) / wanted.first)) <
           std::fabs(std::log(static_cast<float>(b.first) / wanted.first));
  });
  for (const auto& key : cached)
    if ((key != wanted || !ask) && drawFrom(ctx, key)) return;
  if (ask) SpriteRenderer::draw(ctx);
}

void DerivedLayerRenderer::draw(engine::RenderContext& ctx) {
  resolve();
  engine::AssetCache& cache = engine::AssetCache::get();
  engine::Vec2 size;
  if (sprite.empty() || (ctx.rect.w == 0 && ctx.rect.h == 0) || !cache.spriteSize(sprite, size)) {
    SpriteRenderer::draw(ctx);
    return;
  }
  const float scale = ctx.rasterScale();
  const float pw = std::fabs(ctx.rect.w) * scale, ph = std::fabs(ctx.rect.h) * scale;
  if (!(pw > 0.5f) || !(ph > 0.5f) || !std::isfinite(pw * ph)) {
    SpriteRenderer::draw(ctx);
    return;
  }
  // A still picture (a photo) is drawn once and kept: every layer at the size it is drawn, so it
  // waits for that raster rather than keep a softer one the screen happens to have.
  if (ctx.still) {
    SpriteRenderer::draw(ctx);
    return;
  }
  const bool workers = cache.backgroundRasterization();
  if (drawnInParts(pw, ph, ctx.mapping())) {
    if (drawPart(ctx, size)) return;
    // Until the part is ready the nearest whole raster stands in; the whole picture at this size
    // is never made.
    drawSteady(ctx, size, pw, ph, false);
    return;
  }
  // Without raster workers every size is rasterized when drawn (headless runs, other renderers):
  // nothing could stand in for it, so it is drawn as asked.
  if (!workers || ctx.renderer() != cache.screen()) {
    SpriteRenderer::draw(ctx);
    return;
  }
  drawSteady(ctx, size, pw, ph, true);
}

}  // namespace velmora
