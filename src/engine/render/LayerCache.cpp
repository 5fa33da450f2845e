#include "engine/render/LayerCache.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Rebuilds in a row before the cache rests, and how many frames it rests.
constexpr int kMissesBeforeRest = 3;
constexpr int kRestFrames = 30;
// An extension undone within this many frames was not worth it.
constexpr int kShortLived = 2;
constexpr int kMaxHitsToExtend = 240;
}  // namespace

LayerCache::~LayerCache() { release(); }

void LayerCache::release() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  renderer_ = nullptr;
  width_ = height_ = 0;
  cached_.clear();
}

void LayerCache::setEnabled(bool on) {
  enabled_ = on;
  if (!on) release();
}

bool LayerCache::holds(const DrawList& list) const {
  size_t k = cached_.commands().size();
  return k > 0 && k <= list.commands().size() &&
         std::memcmp(list.commands().data(), cached_.commands().data(), k * sizeof(DrawCommand)) == 0;
}

bool LayerCache::ensureTarget(SDL_Renderer* renderer, int w, int h) {
  if (target_ && renderer_ == renderer && width_ == w && height_ == h) return true;
  release();
  target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target_) {
    // A renderer without targets draws every frame whole.
    enabled_ = false;
    return false;
  }
  // Copied one to one, drawn over everything, with no tint.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  renderer_ = renderer;
  width_ = w;
  height_ = h;
  return true;
}

// Draws the calls [from, to) into the target on top of what it holds (from 0: from black).
void LayerCache::fill(SDL_Renderer* renderer, const DrawList& list, size_t from, size_t to) {
  SDL_Texture* screen = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, target_);
  SDL_Rect clip;
  if (from > 0 && list.clipAfter(from, clip)) SDL_RenderSetClipRect(renderer, &clip);
  else SDL_RenderSetClipRect(renderer, nullptr);
  if (from == 0 && (list.commands().empty() || list.commands().front().kind != DrawCommand::kClear)) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  list.replay(renderer, from, to);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderTarget(renderer, screen);
  cached_.clear();
  for (size_t i = 0; i < to; ++i) cached_.push(list.commands()[i]);
}

void LayerCache::draw(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous, uint64_t textures,
                      int pixelWidth, int pixelHeight) {
  ++stats_.frames;
  const size_t n = list.commands().size();
  size_t from = 0;
  if (enabled_ && renderer) {
    // A texture made, refilled or destroyed may sit under a handle the held calls name.
    if (textures != textures_ || renderer != renderer_ || pixelWidth != width_ || pixelHeight != height_)
      cached_.clear();
    textures_ = textures;
    // What has stayed the same since the last frame is what is likely to stay the same next.
    const size_t still = list.commonPrefix(previous);
    ++framesSinceExtend_;
    if (holds(list)) {
      missesInARow_ = 0;
      from = cached_.commands().size();
      if (++hitsInARow_ > hitsToExtend_ && still >= from + kMinCommands) {
        hitsInARow_ = 0;
        framesSinceExtend_ = 0;
        fill(renderer, list, from, still);
        ++stats_.extends;
        from = still;
      }
    } else if (restFrames_ > 0) {
      --restFrames_;
    } else if (still >= kMinCommands && ensureTarget(renderer, pixelWidth, pixelHeight)) {
      fill(renderer, list, 0, still);
      ++stats_.rebuilds;
      hitsInARow_ = 0;
      if (framesSinceExtend_ <= kShortLived) hitsToExtend_ = std::min(hitsToExtend_ * 2, kMaxHitsToExtend);
      from = still;
      if (++missesInARow_ >= kMissesBeforeRest) {
        missesInARow_ = 0;
        restFrames_ = kRestFrames;
        cached_.clear();
      }
    }
  }

  SDL_RenderSetClipRect(renderer, nullptr);
  if (from > 0) {
    ++stats_.copies;
    SDL_RenderCopy(renderer, target_, nullptr, nullptr);
    SDL_Rect clip;
    if (list.clipAfter(from, clip)) SDL_RenderSetClipRect(renderer, &clip);
  } else if (n == 0 || list.commands().front().kind != DrawCommand::kClear) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  list.replay(renderer, from, n);
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
