#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A cached picture: `area` of `texture` holds it (small pictures share atlas pages, so
/// consecutive draws can be batched). Sprites are trimmed to their visible pixels: the picture is
/// the width x height part at (trimX, trimY) of a full raster of fullWidth x fullHeight, so
/// mostly transparent layers cost only the pixels they cover.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  SDL_Rect area{0, 0, 0, 0};
  int width = 0;
  int height = 0;
  int fullWidth = 0;
  int fullHeight = 0;
  int trimX = 0;
  int trimY = 0;
  /// Every pixel opaque and the texture its own: it may be drawn without blending.
  bool opaque = false;
  /// Still being rasterized on a worker thread: nothing to draw yet but, when `hasPlaceholder`,
  /// a flat `placeholder` colour over the sprite's rectangle (a background's own colour).
  bool pending = false;
  bool hasPlaceholder = false;
  Color placeholder;
};

/// A sprite wanted at a size: drawn pixels for AssetCache::prefetch, reference pixels (the
/// 1080 x 1920 screen) for AssetCache::prefetchAhead.
struct SpriteRequest {
  std::string id;
  float pixelWidth = 0;
  float pixelHeight = 0;
};

/// Textures of sprites and texts, per renderer. A sprite id names `art/<id>.svg` (or `.png`)
/// under the asset root; an SVG is rasterized at the size it is drawn, rounded up to
/// `kSizeStep` pixels so nearby sizes share one texture. Pictures up to `kAtlasItemMax` pixels a
/// side are packed into shared atlas pages (`kAtlasPageSize` a side, half that for texts, and
/// `kAtlasItemMax` on targets up to 1280 pixels long); larger ones get a texture of their own. Texts are rendered white once per
/// string, font, size, wrap width and alignment, and tinted when drawn. Both caches are bounded
/// in memory and drop the least recently used textures first. A missing or malformed file is
/// logged once (naming the id and the path) and draws as nothing. Main thread only.
class AssetCache {
 public:
  static constexpr int kSizeStep = 8;
  static constexpr int kAtlasPageSize = 2048;
  static constexpr int kAtlasItemMax = 512;

  /// The process-wide cache.
  static AssetCache& get();
  AssetCache();
  ~AssetCache();
  AssetCache(const AssetCache&) = delete;

  /// The asset root: the one set by setRoot, else $VELMORA_ASSETS, else the build's asset folder.
  static std::string root();
  /// Changes the asset root (drops every cached sprite).
  static void setRoot(const std::string& dir);

  /// The file a sprite id names (SVG first, then PNG), or empty when neither exists.
  std::string spritePath(std::string_view id);
  /// The sprite's own size (SVG width/height or view box, PNG pixels); false when missing.
  bool spriteSize(std::string_view id, Vec2& size);
  /// The sprite rasterized to cover at least pixelWidth x pixelHeight; null when missing or
  /// malformed. A hit is a lookup only.
  const CachedTexture* sprite(SDL_Renderer* renderer, std::string_view id, float pixelWidth, float pixelHeight);
  /// Makes sure every requested sprite is cached, rasterizing the missing ones on several
  /// threads at once (a scene's first frame needs dozens). With background rasterization on,
  /// big sprites, and the small ones past the frame's limit (setFrameLimits), are left to the
  /// raster workers instead (they show as pending until done).
  /// `forLater`: none of them is drawn in this frame (a hidden screen's), so their textures may go
  /// to an atlas page of their own rather than wait for one the renderer is still drawing from.
  void prefetch(SDL_Renderer* renderer, const std::vector<SpriteRequest>& requests, bool forLater = false);
  /// Asks for sprites the game is about to show (the next scene's background and art, the next
  /// panel's pictures) to be rasterized on the raster workers now, at the size they will be
  /// drawn on the screen: each request's size is in reference pixels and is scaled by the
  /// screen's mapping (with `drawnPixels`, already in the screen's pixels, as a gathering
  /// render context notes them). Returns at once; what is done is turned into textures at the
  /// start of later frames, within their upload budget, so the scene that draws them finds them
  /// cached. A draw that meets one still on its way shows it pending instead of rasterizing it.
  /// Does nothing without background rasterization (headless runs rasterize what they draw,
  /// when they draw it).
  void prefetchAhead(const std::vector<SpriteRequest>& requests, bool drawnPixels = false);
  /// The renderer and mapping scale of the screen (the render system sets them each frame);
  /// prefetchAhead rasterizes for them.
  void setScreen(SDL_Renderer* renderer, float mappingScale);
  /// The screen's renderer as last set (null before a windowed frame, and once it is released).
  SDL_Renderer* screen() const;
  /// A text rendered white at pixelSize, wrapped at wrapWidth pixels (0: only at newlines) with
  /// lines aligned left (0), centre (1) or right (2); null for an empty text or without a font.
  /// `forLater` as for prefetch: made now, drawn on a later frame.
  const CachedTexture* text(SDL_Renderer* renderer, std::string_view text, bool bold, int pixelSize,
                            int wrapWidth, int align, bool forLater = false);

  /// Marks the start of a frame: textures used in the current frame are never evicted, and
  /// rasters finished in the background become textures (up to the frame's upload budget).
  void beginFrame();
  /// With it on, a big sprite missing from the cache is rasterized on a worker thread and shows
  /// as pending (a background draws its own flat colour) for the few frames that takes: no
  /// frame waits for a big raster. Off by default, so headless screenshots are always drawn
  /// from full rasters.
  void setBackgroundRasterization(bool on);
  /// Whether background rasterization is on.
  bool backgroundRasterization() const;
  /// With background rasterization on, what one frame spends on this thread: the small sprites
  /// it rasterizes itself for the screen (more missing ones than that go to the workers and show
  /// pending for the few frames they take; default 4; a picture drawn off screen is made whole),
  /// and the seconds it spends making textures of rasters
  /// back from the workers (at least one a frame; default 4 ms). Without background
  /// rasterization every sprite is rasterized when drawn.
  void setFrameLimits(int rastersPerFrame, double uploadSecondsPerFrame);
  /// While held, background rasterizations are queued but not started; letting go starts
  /// them. The window holds them until its first frame is presented, so that frame does not
  /// share the machine with rasters it cannot show yet.
  void holdBackgroundWork(bool hold);
  /// True when no background rasterization is queued or running.
  bool backgroundIdle() const;
  /// Rasters back from the workers still waiting for a frame to make their textures.
  size_t uploadsWaiting() const;
  /// Drops every queued background rasterization and abandons the ones running (at exit, or
  /// before a renderer goes): nothing waits for a raster in flight.
  void cancelBackgroundWork();
  /// Destroys every texture made for a renderer (call before destroying the renderer).
  void releaseRenderer(SDL_Renderer* renderer);
  /// Destroys every texture and forgets every sprite file.
  void clear();
  /// Frees every texture of one sprite (an atlas page left holding nothing goes too) and
  /// forgets its file's text, for a picture whose screen has gone: a later draw or prefetch
  /// makes it again. Returns the bytes of texture freed.
  size_t release(std::string_view id);
  /// Memory bounds of the sprite and text textures, in bytes.
  void setBudget(size_t spriteBytes, size_t textBytes);
  /// The sprite and text budgets for a device of this much memory (megabytes).
  static std::pair<size_t, size_t> budgetForMemory(int memoryMB);
  /// The most frames trimUnused can look back.
  static constexpr size_t kTrimFramesMax = 600;
  /// Gives back every texture and atlas page no frame has drawn from in the last `frames`
  /// frames (up to kTrimFramesMax; fewer frames run so far: nothing), as when a scene has gone:
  /// a later draw or prefetch makes them again. Returns the bytes freed.
  size_t trimUnused(int frames);

  /// Changes whenever a texture is made, refilled or destroyed: a frame drawing the same
  /// calls may still look different after it.
  uint64_t textureVersion() const;

  /// Counters for tests and benchmarks.
  struct Stats {
    size_t spriteTextures = 0;
    size_t textTextures = 0;
    size_t spriteBytes = 0;
    size_t textBytes = 0;
    uint64_t rasterizations = 0;
    /// Of those, the rasters asked for ahead of need that a worker made for no draw yet: work
    /// for a later screen, not a picture a frame was missing.
    uint64_t rasterizationsAhead = 0;
    uint64_t textRenders = 0;
    /// Sprite draws that met their picture still on its way (drawn as a placeholder or not at all).
    uint64_t pendingDraws = 0;
    uint64_t evictions = 0;
    size_t atlasPages = 0;
    /// Main-thread seconds spent making sprite rasters (waiting for a parallel batch
    /// included), rendering texts, and turning pixels into textures (uploads).
    double rasterSeconds = 0;
    double textSeconds = 0;
    double uploadSeconds = 0;
    /// Main-thread seconds spent reading and checking sprite files (the first use of an id).
    double resolveSeconds = 0;
    /// Textures made or filled (atlas placements included) and the bytes they took.
    uint64_t uploads = 0;
    uint64_t uploadBytes = 0;
  };
  /// The current counters.
  Stats stats() const;
  /// The pixel sizes a sprite is cached at (any renderer).
  std::vector<std::pair<int, int>> cachedSizes(std::string_view id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
