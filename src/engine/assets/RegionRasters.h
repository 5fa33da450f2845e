#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/assets/AssetCache.h"

namespace engine {

/// One part of an SVG sprite rasterized at a size: `region` in the sprite's own units (its
/// width and height), drawn `pixelWidth` x `pixelHeight` pixels.
struct RegionRequest {
  std::string id;
  Rect region;
  int pixelWidth = 0;
  int pixelHeight = 0;
  bool operator==(const RegionRequest& o) const {
    return id == o.id && region.x == o.region.x && region.y == o.region.y && region.w == o.region.w &&
           region.h == o.region.h && pixelWidth == o.pixelWidth && pixelHeight == o.pixelHeight;
  }
};

/// Rasters of parts of sprites, for a picture drawn so large that the whole sprite at that size
/// would cost far more than the part on the screen (a figure framed close). Only the part is
/// rasterized: the SVG's view box is narrowed to it. Each texture is trimmed to its visible
/// pixels, like the asset cache's. With background rasterization on (AssetCache), a missing part
/// is made on a worker thread and reads as not ready until a later frame picks it up; without,
/// it is made when asked. Bounded in memory, least recently used first, never a texture drawn
/// in the last two frames. A texture belongs to its renderer and goes with it
/// (AssetCache::releaseRenderer). Main thread only.
class RegionRasters {
 public:
  /// Default bound of the textures' memory.
  static constexpr size_t kDefaultBudget = 48u << 20;

  /// The process-wide one.
  static RegionRasters& get();
  RegionRasters();
  ~RegionRasters();
  RegionRasters(const RegionRasters&) = delete;

  /// The part's texture for renderer (fullWidth x fullHeight is the requested pixel size; the
  /// trim fields place the visible part in it); null while it is being made, or when the sprite
  /// is missing, not an SVG or the request is empty.
  const CachedTexture* find(SDL_Renderer* renderer, const RegionRequest& request);
  /// Whether the part is ready for renderer (no work is started).
  bool ready(SDL_Renderer* renderer, const RegionRequest& request) const;
  /// Destroys every texture made for a renderer.
  void releaseRenderer(SDL_Renderer* renderer);
  /// Destroys every texture and drops queued work.
  void clear();
  /// Memory bound of the textures, in bytes.
  void setBudget(size_t bytes);
  /// Bytes of texture held now.
  size_t bytes() const;
  /// Parts rasterized so far (for tests and measurements).
  uint64_t rasterizations() const;

  /// The SVG text with its root's size and view box narrowed to `region` (in units of `size`,
  /// the document's width and height), drawn pixelWidth x pixelHeight; empty when the text has
  /// no root element.
  static std::string narrowed(const std::string& svg, Vec2 size, Rect region, int pixelWidth, int pixelHeight);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
