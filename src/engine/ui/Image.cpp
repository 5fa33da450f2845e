/*
 * Draws a sprite, or a plain coloured rectangle when no sprite is named, inside the rectangle
 * given by the render context. The aspect fit comes first and the fill then cuts the fitted
 * rectangle, so a partial fill is measured on the visible picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"

namespace engine {

using ImageType = Image::Type;
using ImageFillMethod = Image::FillMethod;
ENGINE_ENUM(ImageType, {{0, "Simple"}, {1, "Filled"}});
ENGINE_ENUM(ImageFillMethod, {{0, "Horizontal"}, {1, "Vertical"}});

ENGINE_INSPECT(Image) {
  cls.field("sprite", &Image::sprite);
  cls.field("preserveAspect", &Image::preserveAspect);
  cls.field("type", &Image::type);
  cls.field("fillMethod", &Image::fillMethod);
  cls.field("fillAmount", &Image::fillAmount);
  cls.field<bool>("raycastTarget", &Image::raycastTarget);
  cls.property("alpha", [](Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; });
  cls.property("enabled", [](Image& i) { return i.enabled(); }, [](Image& i, bool on) { i.setEnabled(on); });
}

void Image::draw(RenderContext& ctx) {
  Rect r = ctx.rect;
  if (preserveAspect && !sprite.empty()) {
    Vec2 size;
    // Without a known, positive size the full rectangle is kept, which also avoids dividing by
    // zero below.
    if (AssetCache::get().spriteSize(sprite, size) && size.x > 0 && size.y > 0 && r.w > 0 && r.h > 0) {
      // Fit inside the rectangle, centred, keeping the picture's proportions.
      float s = std::min(r.w / size.x, r.h / size.y);
      float w = size.x * s, h = size.y * s;
      // A 100 x 100 sprite in a 200 x 100 rectangle gets s = min(2, 1) = 1 and is moved 50 to the
      // right.
      r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
  }
  Color c = drawColor();
  if (type == Type::Filled) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    // Horizontal fills grow from the left edge, vertical ones from the bottom.
    Rect part = fillMethod == FillMethod::Horizontal ? Rect{0, 0, f, 1} : Rect{0, 1 - f, 1, f};
    // The target is cut by the same fraction as the sprite part, so the picture is revealed and
    // not squashed. A vertical fill of 0.25 in a height of 100 draws the lowest 25, from y + 75,
    // using the part {0, 0.75, 1, 0.25}.
    Rect local = fillMethod == FillMethod::Horizontal ? Rect{r.x, r.y, r.w * f, r.h}
                                                      : Rect{r.x, r.y + r.h * (1 - f), r.w, r.h * f};
    if (sprite.empty()) ctx.fillRect(local, c);
    else ctx.drawSprite(sprite, local, c, false, &part);
    return;
  }
  if (sprite.empty()) ctx.fillRect(r, c);
  else ctx.drawSprite(sprite, r, c);
}

}  // namespace engine
