#pragma once
#include <SDL.h>

#include <string>

#include "engine/Overlay.h"

namespace engine {

class World;

/// Draws a world: the sprite renderers of the loaded scenes (persistent scene first, then load
/// order) sorted by order then hierarchy order, then the canvases sorted by sorting order then
/// hierarchy order (each canvas's graphics in hierarchy order), then the overlays.
class RenderSystem {
 public:
  /// The letterbox of the 1080 x 1920 reference screen in a target of this pixel size: uniform
  /// scale min(w/1080, h/1920), centred.
  static ScreenMapping letterbox(int pixelWidth, int pixelHeight);
  /// Clears the target (black bars, the camera colour inside) and draws one frame; does not present.
  static void render(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping);
  /// Renders a frame into a new surface with SDL's software renderer (null with a message on failure).
  static SDL_Surface* renderToSurface(World& world, int width, int height, std::string* error = nullptr);
};

}  // namespace engine
