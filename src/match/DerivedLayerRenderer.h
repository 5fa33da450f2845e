#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Overlay.h"
#include "engine/assets/RegionRasters.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// A layer of a model figure. It draws its sprite, or, as a derived layer, another layer's
/// picture with a suffix on its id (the back part of a hairdo under the body and clothes): it
/// follows whichever of its sources is showing, topmost first, and draws nothing where that
/// picture has no such part. While the figure's drawn size changes (the camera moving in on the
/// face and out again), it keeps drawing from a raster it already has and asks the raster
/// workers for the one its new size wants once that size holds, so no layer ever vanishes for
/// the frames a big raster takes and no raster is made for a size the move only passes through.
/// Drawn far larger than the screen (the face framed close), the whole picture at that size would
/// cost many times the screen's pixels, so it draws only the part on the screen, from a raster of
/// that part alone (RegionRasters), at the very size it is drawn.
class DerivedLayerRenderer : public engine::Behaviour<DerivedLayerRenderer, engine::SpriteRenderer> {
 public:
  /// Frames a drawn size must hold before its raster is asked for.
  static constexpr int kSettleFrames = 6;
  /// A whole raster of more than this many screens of pixels is drawn in parts instead.
  static constexpr float kPartAboveScreens = 3.0f;

  /// The layers it follows, the one drawn on top first; empty: it draws its own sprite.
  std::vector<engine::Weak<engine::SpriteRenderer>> sources;
  /// Added to the shown source's sprite id ("_back").
  std::string suffix;

  /// The part of a sprite of `size` units a layer draws, placed by `matrix` (its space to
  /// reference pixels) over `rect` and mirrored with flipX, on a screen of `mappingScale`
  /// pixels a reference pixel: what is on the screen, on a coarse grid, at the drawn size in
  /// small steps (so a settled view always asks for the same part). An empty region: nothing of
  /// it is on the screen.
  static engine::RegionRequest partFor(const std::string& sprite, engine::Vec2 size, const engine::Rect& rect,
                                       bool flipX, const engine::Affine& matrix, float mappingScale);

  /// Whether a layer whose whole raster would be pw x ph pixels is drawn in parts on this screen.
  static bool drawnInParts(float pw, float ph, const engine::ScreenMapping& screen);

  /// Whether it takes its picture from other layers.
  bool derived() const { return !sources.empty(); }
  /// Sets `sprite` from the sources as they are now; draw calls it, so no frame has to run first.
  void resolve();
  void draw(engine::RenderContext& ctx) override;

 private:
  // Draws the sprite from its cached raster of that key; false when it has none ready.
  bool drawFrom(engine::RenderContext& ctx, std::pair<int, int> key);
  // Draws the part of the sprite on the screen from a raster of that part; false when that
  // raster is not ready (or the layer is turned, which parts do not follow).
  bool drawPart(engine::RenderContext& ctx, engine::Vec2 size);
  // Draws from the nearest raster it has; asks for the wanted one once it has held, if `ask`.
  void drawSteady(engine::RenderContext& ctx, engine::Vec2 size, float pw, float ph, bool ask);

  // The last source sprite looked up and what it gave, so a frame costs no file check.
  std::string lastSource_, lastDerived_;
  // The raster key the drawn size wants and for how many frames it has wanted it.
  std::pair<int, int> wanted_{0, 0};
  int wantedFrames_ = 0;
  // The same for the part on the screen.
  engine::RegionRequest wantedPart_;
  int partFrames_ = 0;
};

}  // namespace velmora
