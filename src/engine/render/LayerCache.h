#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine {

/// Keeps the still part of a frame drawn in a render target: the leading draw calls that have
/// not changed for two frames (the backdrop, the model's layers, the panels under whatever
/// moves). A frame then copies that target and draws only the calls after it, so an animation
/// over a still screen costs one copy and its own sprites instead of the whole picture. The
/// target is fully opaque and the same size as the screen, so the copy gives the very pixels
/// drawing the calls would.
class LayerCache {
 public:
  /// Fewer leading calls than this are drawn as they are: a copy would save nothing.
  static constexpr size_t kMinCommands = 3;

  LayerCache() = default;
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  /// Draws list on renderer's current output (pixelWidth x pixelHeight), from the target where
  /// it holds the list's start; `previous` is the list of the frame before and `textures` the
  /// asset cache's texture version (a texture remade under the same handle changes it). Clears
  /// to black first unless the list starts with a clear, as a plain replay does.
  void draw(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous, uint64_t textures,
            int pixelWidth, int pixelHeight);
  /// Destroys the target (before its renderer goes, or to save its memory).
  void release();
  /// Turns the cache off (every frame is drawn whole) or on again.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  /// The renderer the target was made for (null when there is none).
  SDL_Renderer* renderer() const { return renderer_; }
  /// Leading calls the target holds now (0: none).
  size_t cachedCommands() const { return cached_.commands().size(); }
  /// Counters for tests and benchmarks.
  struct Stats {
    uint64_t frames = 0;
    uint64_t copies = 0;    ///< frames drawn from the target
    uint64_t rebuilds = 0;  ///< targets drawn from the first call
    uint64_t extends = 0;   ///< targets that took more calls on top of what they held
  };
  const Stats& stats() const { return stats_; }

 private:
  bool holds(const DrawList& list) const;
  bool ensureTarget(SDL_Renderer* renderer, int w, int h);
  void fill(SDL_Renderer* renderer, const DrawList& list, size_t from, size_t to);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  uint64_t textures_ = 0;
  DrawList cached_;
  // Frames the cache had to be drawn again from scratch one after another; past a few it
  // rests, as a screen changing at its start every frame gains nothing from it.
  int missesInARow_ = 0;
  // Frames served by the target one after another: only a target that has held a while takes
  // more calls in, so a change moving back and forth does not redraw it every frame.
  int hitsInARow_ = 0;
  // Hits needed before an extension; doubled each time an extension is undone at once.
  int hitsToExtend_ = 4;
  int framesSinceExtend_ = 1 << 20;
  int restFrames_ = 0;
  bool enabled_ = true;
  Stats stats_;
};

}  // namespace engine
