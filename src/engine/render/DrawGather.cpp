/*
 * Lists what a tree would draw without drawing it. gatherDrawn switches the context to collecting
 * and walks the tree depth first, so the draw code of images and sprite renderers itself reports
 * the sprites it needs, while texts become requests through textRequest. The walk overwrites the
 * context's matrix and rectangle at each object and does not put them back.
 */
#include "engine/render/DrawGather.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void walk(GameObject* go, RenderContext& ctx, std::vector<TextRequest>& texts) {
  // A hidden layout group has not placed its children yet; it places them as it will.
  if (auto* layout = go->GetComponent<LayoutGroup>()) layout->layoutNow();
  ctx.matrix = go->transform().worldMatrix();
  ctx.rect = go->transform().rect();
  for (const auto& c : go->components()) {
    if (auto* text = dynamic_cast<Text*>(c.get())) {
      TextRequest t;
      if (textRequest(*text, ctx, t)) texts.push_back(std::move(t));
    } else if (auto* image = dynamic_cast<Image*>(c.get())) {
      image->draw(ctx);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) {
      sprite->draw(ctx);
    }
  }
  // Children come after the object's own components, because each call replaces ctx.matrix and
  // ctx.rect.
  for (const auto& child : go->children()) walk(child.get(), ctx, texts);
}

}  // namespace

bool textRequest(const Text& text, const RenderContext& ctx, TextRequest& out) {
  if (text.text.empty() || text.fontSize <= 0) return false;
  // The same sizes Text::draw asks for: the font size and wrap width at the raster scale.
  const float s = ctx.rasterScale();
  const int px = static_cast<int>(std::lround(text.fontSize * s));
  if (px < 1) return false;
  const Rect& r = ctx.rect;
  out.text = text.text;
  out.bold = text.bold;
  out.pixelSize = px;
  // Zero means no wrapping, so a very narrow box is kept at 1. A width of 300 at raster scale 0.5
  // wraps at 150 pixels.
  out.wrap = text.wrap && r.w > 0 ? std::max(1, static_cast<int>(std::lround(r.w * s))) : 0;
  out.align = static_cast<int>(text.alignment);
  return true;
}

void gatherDrawn(GameObject* root, RenderContext& ctx, std::vector<SpriteRequest>& sprites,
                 std::vector<TextRequest>& texts) {
  if (!root) return;
  // Restored after the walk, so a caller that was already collecting gets its own list back.
  std::vector<SpriteRequest>* before = ctx.collect;
  ctx.collect = &sprites;
  walk(root, ctx, texts);
  ctx.collect = before;
}

}  // namespace engine
