/*
 * Draws the sprite into the rectangle the context supplies, or at the sprite's own size when that
 * rectangle is 0 by 0.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/Inspector.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"

namespace engine {

ENGINE_INSPECT(SpriteRenderer) {
  cls.field("sprite", &SpriteRenderer::sprite);
  cls.field("order", &SpriteRenderer::order);
  cls.field("flipX", &SpriteRenderer::flipX);
  cls.property("alpha", [](SpriteRenderer& s) { return s.color.a; }, [](SpriteRenderer& s, float a) { s.color.a = a; });
  cls.property("enabled", [](SpriteRenderer& s) { return s.enabled(); },
               [](SpriteRenderer& s, bool on) { s.setEnabled(on); });
}

void SpriteRenderer::draw(RenderContext& ctx) {
  if (sprite.empty()) return;
  Rect r = ctx.rect;
  if (r.w == 0 && r.h == 0) {
    // An object without a size shows the sprite at its own size around the pivot.
    Vec2 size;
    // Without a known size there is no rectangle to draw into, so the sprite is skipped.
    if (!AssetCache::get().spriteSize(sprite, size)) return;
    // Centred on the local origin: a 100 by 60 sprite gives {-50, -30, 100, 60}.
    r = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  }
  ctx.drawSprite(sprite, r, drawColor(), flipX);
}

}  // namespace engine
