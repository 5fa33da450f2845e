/*
 * Draws a text by fetching a texture of its string from the asset cache and placing that in the
 * object's rectangle. Sizes are multiplied by the raster scale to ask for the texture and divided
 * by it again for placement. The static observer, measure-only flag and colour override act on
 * texts that got a texture.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"

namespace engine {

using TextAlign = Text::Align;
// The numbers follow the order of Text::Align, which draw also passes to the cache as an int.
ENGINE_ENUM(TextAlign, {{0, "Left"}, {1, "Center"}, {2, "Right"}});

ENGINE_INSPECT(Text) {
  cls.field("text", &Text::text);
  cls.field("fontSize", &Text::fontSize);
  cls.field("bold", &Text::bold);
  cls.field("alignment", &Text::alignment);
  cls.field("verticalAlign", &Text::verticalAlign);
  cls.field("wrap", &Text::wrap);
  cls.field("shrinkToFit", &Text::shrinkToFit);
  cls.property("alpha", [](Text& t) { return t.color.a; }, [](Text& t, float a) { t.color.a = a; });
  cls.property("enabled", [](Text& t) { return t.enabled(); }, [](Text& t, bool on) { t.setEnabled(on); });
}

void Text::draw(RenderContext& ctx) {
  if (text.empty() || fontSize <= 0 || ctx.collecting()) return;
  // Rendered at the pixel size it covers, so text stays sharp at every window size.
  float s = ctx.rasterScale();
  int px = static_cast<int>(std::lround(fontSize * s));
  if (px < 1) return;
  const Rect& r = ctx.rect;
  // Zero means no wrapping, so a very narrow rectangle is kept at 1 pixel or more.
  int wrapPx = wrap && r.w > 0 ? std::max(1, static_cast<int>(std::lround(r.w * s))) : 0;
  int align = static_cast<int>(alignment);
  const CachedTexture* t = AssetCache::get().text(ctx.renderer(), text, bold, px, wrapPx, align);
  if (!t) return;
  if (shrinkToFit && wrapPx == 0 && r.w > 0 && t->width > r.w * s) {
    // At 40 pixels, a 200 pixel line in a 150 pixel rectangle is redone at 30; a 400 pixel line
    // would need 15 but stops at 20 and overflows.
    const int fitted = std::max(px / 2, static_cast<int>(std::floor(px * r.w * s / t->width)));
    if (const CachedTexture* smaller = AssetCache::get().text(ctx.renderer(), text, bold, fitted, 0, align)) t = smaller;
  }
  float w = t->width / s, h = t->height / s;
  float x = alignment == Align::Left ? r.x : alignment == Align::Right ? r.x + r.w - w : r.x + (r.w - w) * 0.5f;
  float y = r.y + (r.h - h) * verticalAlign;
  if (placementObserver) {
    // Bounding boxes of the local rectangles, in window pixels.
    auto toWindow = [&](const Rect& local) {
      float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
      for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
                          Vec2{local.x + local.w, local.y + local.h}}) {
        // All four corners are mapped, since a rotated matrix can make any of them the extreme.
        const Vec2 p = ctx.toPixels(ctx.matrix.apply(corner));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
      }
      return Rect{minX, minY, maxX - minX, maxY - minY};
    };
    Color c = drawColor();
    c.a *= ctx.alpha;
    placementObserver(Placement{this, toWindow(r), toWindow({x, y, w, h}), c, fontSize * ctx.matrixScale()});
  }
  // Comes after the observer, so a measured text is still reported.
  if (measureOnly) return;
  Color c = drawColor();
  if (colorOverride) c = colorOverride(*this);
  ctx.drawTexture(t->texture, &t->area, {x, y, w, h}, c);
}

}  // namespace engine
