#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/Overlay.h"

namespace platform {

/// Reference-pixel rectangle to window pixels.
SDL_FRect overlayToPixels(const engine::ScreenMapping& m, const SDL_FRect& ref);
/// Fills a pixel rectangle with a vertical gradient, top colour to bottom colour.
void fillOverlayGradient(SDL_Renderer* r, const SDL_FRect& px, SDL_Color top, SDL_Color bottom);

/// White text for the overlays drawn above the scenes: the content's font (or the system's bold
/// sans serif), rendered once per text and size and cached for the renderer it was drawn with.
class OverlayText {
 public:
  /// Looks for fonts in assetDir/fonts; messages about them go to the platform log.
  explicit OverlayText(std::string assetDir);
  ~OverlayText();
  OverlayText(const OverlayText&) = delete;
  OverlayText& operator=(const OverlayText&) = delete;

  /// Draws s centred on a pixel point, wrapped to wrapWidth pixels when that is above 0, at an opacity.
  void draw(SDL_Renderer* r, const std::string& s, int pixelSize, float centreX, float centreY, int wrapWidth = 0,
            Uint8 alpha = 255);
  /// Pixel size s would have when drawn (0 x 0 without a font).
  SDL_Point measure(SDL_Renderer* r, const std::string& s, int pixelSize, int wrapWidth = 0);
  /// Frees the cached textures; call it while their renderer is still alive.
  void releaseGraphics();

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
  };

  TextTexture text(SDL_Renderer* r, const std::string& s, int pixelSize, int wrapWidth);
  TTF_Font* font(int pixelSize);
  void useRenderer(SDL_Renderer* r);

  std::string _assetDir;
  SDL_Renderer* _renderer = nullptr;
  std::map<std::tuple<std::string, int, int>, TextTexture> _texts;
  std::map<int, TTF_Font*> _fonts;
  std::string _fontPath;
  bool _fontSearched = false;
  bool _ttfStartedHere = false;
};

}  // namespace platform
