/*
 * Compares recorded frames command by command and plays them back on an SDL renderer, either as a
 * range of commands or confined to one rectangle. Both replays hand drawing commands to issue and
 * handle clip commands themselves. A clip holds for the commands after it until the next one, so
 * order matters and a replay begun midway needs the clip then in force.
 */
#include "engine/render/DrawList.h"

#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cstring>

namespace engine {

// The byte comparison below is only sound while the command has no padding.
static_assert(sizeof(DrawCommand) == 8 + sizeof(void*) + 16 + 16 + 4 + 32 + 4, "DrawCommand must have no padding");

// Textures compare by pointer, not by pixels. The empty check keeps memcmp from being handed a
// null data pointer.
bool DrawList::sameAs(const DrawList& other) const {
  return commands_.size() == other.commands_.size() &&
         (commands_.empty() ||
          std::memcmp(commands_.data(), other.commands_.data(), commands_.size() * sizeof(DrawCommand)) == 0);
}

void DrawList::assign(const DrawList& other) { commands_.assign(other.commands_.begin(), other.commands_.end()); }

// Gives the index of the first differing command: A B C against A B D E gives 2.
size_t DrawList::commonPrefix(const DrawList& other) const {
  size_t n = std::min(commands_.size(), other.commands_.size());
  size_t i = 0;
  while (i < n && std::memcmp(&commands_[i], &other.commands_[i], sizeof(DrawCommand)) == 0) ++i;
  return i;
}

// Searches backwards from the command before count for the latest clip. False means the whole
// target is open, and clip is then left untouched.
bool DrawList::clipAfter(size_t count, SDL_Rect& clip) const {
  for (size_t i = std::min(count, commands_.size()); i-- > 0;) {
    const DrawCommand& c = commands_[i];
    if (c.kind != DrawCommand::kClip) continue;
    if (!c.hasRect) return false;
    clip = {c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
    return true;
  }
  return false;
}

// Covers from up to but not including to. The clip in force before from is not set here, and the
// last one set stays on the renderer.
void DrawList::replay(SDL_Renderer* renderer, size_t from, size_t to) const {
  to = std::min(to, commands_.size());
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& c = commands_[i];
    if (c.kind == DrawCommand::kClip) {
      SDL_Rect clip{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
      SDL_RenderSetClipRect(renderer, c.hasRect ? &clip : nullptr);
    } else {
      issue(renderer, c);
    }
  }
}

void DrawList::replayWithin(SDL_Renderer* renderer, const SDL_Rect& area, int width, int height) const {
  const SDL_Rect target{0, 0, width, height};
  SDL_Rect inArea;
  if (!SDL_IntersectRect(&area, &target, &inArea)) return;
  SDL_Rect clip = target;
  // The scissor last set, so a run of calls under one clip sets it once.
  SDL_Rect applied = inArea;
  SDL_RenderSetClipRect(renderer, &inArea);
  // Without a leading clear, blended calls would mix with the pixels of an earlier frame, so the
  // area starts as opaque black.
  if (commands_.empty() || commands_.front().kind != DrawCommand::kClear) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &inArea);
  }
  for (const DrawCommand& c : commands_) {
    if (c.kind == DrawCommand::kClip) {
      SDL_Rect r{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
      // A clip wholly off the target becomes empty, which makes the calls under it be skipped
      // below.
      if (!c.hasRect) clip = target;
      else if (!SDL_IntersectRect(&r, &target, &clip)) clip = {0, 0, 0, 0};
      continue;
    }
    SDL_Rect scissor;
    if (c.kind == DrawCommand::kClear) {
      scissor = inArea;
    } else {
      // For an area of {100, 100, 50, 50}, a fill at {10, 10, 20, 20} has bounds {9, 9, 22, 22}
      // and is skipped.
      const SDL_Rect bounds = commandBounds(c, width, height);
      SDL_Rect touched;
      // An empty scissor would mean no clipping at all to SDL; such calls draw nothing here.
      if (!SDL_IntersectRect(&clip, &inArea, &scissor) || !SDL_IntersectRect(&bounds, &scissor, &touched)) continue;
    }
    if (!SDL_RectEquals(&scissor, &applied)) {
      SDL_RenderSetClipRect(renderer, &scissor);
      applied = scissor;
    }
    if (c.kind == DrawCommand::kClear) {
      // A clear ignores the clip; a fill that overwrites gives the same pixels in the area alone.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer, &inArea);
    } else {
      issue(renderer, c);
    }
  }
  // Leaves the area as the clip, whichever command came last.
  if (!SDL_RectEquals(&inArea, &applied)) SDL_RenderSetClipRect(renderer, &inArea);
}

void DrawList::issue(SDL_Renderer* renderer, const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::kFill: {
      SDL_FRect d{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
      SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &d);
      break;
    }
    case DrawCommand::kClear:
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer);
      break;
    case DrawCommand::kFillQuad: {
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        v[i].position = {c.quad[i * 2], c.quad[i * 2 + 1]};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
      }
      // Two triangles share the diagonal from corner 0 to corner 2, so the corners must follow the
      // outline in order.
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
      break;
    }
    case DrawCommand::kCopy: {
      // SDL keeps these settings on the texture, so each copy sets them again or it would inherit
      // the previous tint.
      SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.texture, c.a);
      SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_Rect src{c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
      SDL_FRect d{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
      const SDL_Rect* s = c.hasRect ? &src : nullptr;
      // The null centre turns the copy about the middle of its destination, as commandBounds
      // assumes.
      if (c.flip == SDL_FLIP_NONE && c.angle == 0) SDL_RenderCopyF(renderer, c.texture, s, &d);
      else
        SDL_RenderCopyExF(renderer, c.texture, s, &d, static_cast<double>(c.angle), nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
      break;
    }
    default: break;
  }
}

}  // namespace engine
