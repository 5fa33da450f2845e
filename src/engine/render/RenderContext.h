#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Overlay.h"

namespace engine {

struct SpriteRequest;
class DrawList;

/// What a graphic draws with: the renderer, the reference-to-pixel mapping, and the placement
/// of the object being drawn (its matrix to reference space, its rectangle, the opacity of the
/// canvas groups above it). Primitives take rectangles in the object's own space and are
/// recorded into a draw list (textures are made on the renderer as they are needed), which the
/// render system replays.
class RenderContext {
 public:
  /// A context recording into list (may be null: draw nothing) with textures of renderer.
  RenderContext(SDL_Renderer* renderer, const ScreenMapping& mapping, DrawList* list = nullptr);

  /// The renderer drawn on.
  SDL_Renderer* renderer() const { return renderer_; }
  /// Reference pixels to window pixels.
  const ScreenMapping& mapping() const { return mapping_; }

  /// The object's space to reference pixels.
  Affine matrix;
  /// The object's rectangle in its own space.
  Rect rect;
  /// Product of the canvas-group opacities above the object.
  float alpha = 1.0f;
  /// When set, nothing is drawn: drawSprite only notes the sprites and sizes it would need, so
  /// a frame's missing sprites can be rasterized together first.
  std::vector<SpriteRequest>* collect = nullptr;
  /// True in the gathering pass (draw nothing).
  bool collecting() const { return collect != nullptr; }
  /// Set while one still picture is drawn off the screen (a photo): every sprite is drawn, and
  /// gathered, at the size it is drawn, with no raster of another size standing in for it.
  bool still = false;

  /// Scale of the object's matrix (largest axis), for choosing raster sizes.
  float matrixScale() const;
  /// Pixels per local unit to rasterize at: the mapping scale times the matrix scale rounded to
  /// a coarse step, so animated scaling reuses a few raster sizes instead of one per frame.
  float rasterScale() const;

  /// Fills a local rectangle with a colour (its alpha times the group opacity).
  void fillRect(const Rect& local, Color c);
  /// Draws a texture (or its src part) over a local rectangle, tinted by c. An opaque texture
  /// drawn at full opacity skips blending.
  void drawTexture(SDL_Texture* texture, const SDL_Rect* src, const Rect& local, Color c, bool flipX = false,
                   bool opaque = false);
  /// Draws a sprite stretched over a local rectangle, rasterized at the size it covers. A part
  /// of the sprite can be chosen as fractions of its size (for filled images). False when the
  /// sprite is missing or malformed (it is logged once by the asset cache).
  bool drawSprite(std::string_view id, const Rect& local, Color c, bool flipX = false,
                  const Rect* part = nullptr);

  /// Clips drawing to a reference-space rectangle (null: the letterboxed screen only).
  void setClip(const Rect* ref);

  /// Converts a reference point to window pixels.
  Vec2 toPixels(Vec2 ref) const {
    return {mapping_.offsetX + ref.x * mapping_.scale, mapping_.offsetY + ref.y * mapping_.scale};
  }

 private:
  SDL_Renderer* renderer_;
  ScreenMapping mapping_;
  DrawList* list_;
  bool clipSet_ = false;
  Rect clip_{};
};

/// Rounds a matrix scale to the steps raster sizes are chosen from (powers of two below 1,
/// halves above, at most 4; up to 5 % past a step above 1 stays on that step).
float quantizeScale(float s);

}  // namespace engine
