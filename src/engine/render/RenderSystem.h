#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Overlay.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/LayerCache.h"

namespace engine {

class DrawList;
class GameObject;
class World;
struct SpriteRequest;

/// Draws a world: the sprite renderers of the loaded scenes (persistent scene first, then load
/// order) sorted by order then hierarchy order, then the canvases sorted by sorting order then
/// hierarchy order (each canvas's graphics in hierarchy order), then the overlays.
class RenderSystem {
 public:
  /// The letterbox of the 1080 x 1920 reference screen in a target of this pixel size: uniform
  /// scale min(w/1080, h/1920), centred.
  static ScreenMapping letterbox(int pixelWidth, int pixelHeight);
  /// Clears the target (black bars, the camera colour inside) and draws one frame; does not
  /// present. Always draws (screenshots, benchmarks).
  static void render(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping);
  /// Draws the frame only when it would differ from the last one this call drew: a different
  /// draw list (anything moved, appeared, changed colour, sprite or text), a texture made or
  /// replaced, an overlay that changed, a new target or mapping, or invalidate(). True when it
  /// drew (present then); false when the screen is still.
  static bool renderIfChanged(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping);
  /// Whether renderIfChanged keeps the still start of its frames in a render target (on by
  /// default; off draws every frame whole, for comparing the two).
  static void setLayerCaching(bool on);
  /// Whether renderIfChanged may draw only the part of a frame that differs from the last one it
  /// drew. Only for an output that keeps its pixels from one frame to the next (a back buffer
  /// that is copied to the window, never swapped); off by default.
  static void setPartialRedraw(bool on);
  /// The pixel rectangles the last drawing renderIfChanged changed, disjoint: the damaged parts
  /// after a partial frame, the whole output after a whole one.
  static const std::vector<SDL_Rect>& lastDrawnArea();
  /// Whether renderIfChanged gives back, once a newly loaded scene has been up a while, the
  /// textures no recent frame drew (on by default; off keeps them until the budget needs room).
  static void setTextureTrimming(bool on);
  /// What the layer cache of renderIfChanged has done: frames, copies, rebuilds, extends.
  static LayerCache::Stats layerCacheStats();
  /// Leading draw calls the layer cache holds now.
  static size_t layerCacheCommands();
  /// Makes the next renderIfChanged draw (input, window events: exposed, resized, restored).
  static void invalidate();
  /// Forgets the last presented frame of a renderer about to be destroyed.
  static void forget(SDL_Renderer* renderer);
  /// Renders a frame into a new surface with SDL's software renderer (null with a message on failure).
  static SDL_Surface* renderToSurface(World& world, int width, int height, std::string* error = nullptr);

  /// The sprites one object's tree would draw, alone, at a mapping (ids and drawn pixel sizes):
  /// as a still picture of it draws them, or with `still` false as the screen would, where a
  /// layer with a raster of another size draws that one meanwhile.
  static std::vector<SpriteRequest> spritesOfObject(GameObject* root, SDL_Renderer* renderer,
                                                    const ScreenMapping& mapping, bool still = true);
  /// Clears the target to black and draws one object's tree alone, placed on the reference
  /// screen as a root would be, as a still picture (every sprite at its drawn size); neither
  /// presents nor touches what the screen last showed.
  static void renderObject(GameObject* root, SDL_Renderer* renderer, const ScreenMapping& mapping);

 private:
  static void record(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping, DrawList& list);
  static void draw(SDL_Renderer* renderer, const DrawList& list, const ScreenMapping& mapping);
};

}  // namespace engine
