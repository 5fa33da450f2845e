/*
 * Renders strings to white textures, and maps rectangles and fills gradients for overlays. draw
 * and measure both go through text(), which adopts the renderer, looks in the cache and otherwise
 * asks font() for a face and rasterizes the string. Fonts are kept per pixel size and survive
 * texture resets, while textures belong to one renderer and are forgotten when another arrives. A
 * string that fails to render is cached as well, so it is not tried again on each frame.
 */
#include "platform/OverlayText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/assets/Fonts.h"
#include "platform/FolderListing.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::size_t kMaxCachedTextures = 48;

}  // namespace

// The offset moves only the position: at scale 0.5 with offsetY 20, a 90-unit-high box at y = 100
// becomes 45 pixels high at y = 70.
SDL_FRect overlayToPixels(const engine::ScreenMapping& m, const SDL_FRect& ref) {
  return {m.offsetX + ref.x * m.scale, m.offsetY + ref.y * m.scale, ref.w * m.scale, ref.h * m.scale};
}

void fillOverlayGradient(SDL_Renderer* r, const SDL_FRect& px, SDL_Color top, SDL_Color bottom) {
  const SDL_Vertex v[4] = {
      {{px.x, px.y}, top, {0, 0}},
      {{px.x + px.w, px.y}, top, {0, 0}},
      {{px.x + px.w, px.y + px.h}, bottom, {0, 0}},
      {{px.x, px.y + px.h}, bottom, {0, 0}},
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

OverlayText::OverlayText(std::string assetDir) : _assetDir(std::move(assetDir)) {}

OverlayText::~OverlayText() {
  // Textures belong to the renderer and go with it; fonts are ours, unless the library already shut down.
  if (TTF_WasInit()) {
    for (auto& [size, f] : _fonts)
      if (f) TTF_CloseFont(f);
    // Quits only if this object started the library, and only after its fonts are closed.
    if (_ttfStartedHere) TTF_Quit();
  }
}

void OverlayText::useRenderer(SDL_Renderer* r) {
  if (r == _renderer) return;
  // The old renderer may be gone already, taking its textures with it: forget them, never free them.
  _texts.clear();
  _renderer = r;
}

void OverlayText::releaseGraphics() {
  for (auto& [key, t] : _texts)
    if (t.texture) SDL_DestroyTexture(t.texture);
  _texts.clear();
  _renderer = nullptr;
}

TTF_Font* OverlayText::font(int pixelSize) {
  if (!_fontSearched) {
    _fontSearched = true;
    std::error_code ec;
    std::vector<std::string> found;
    for (const auto& entry : listFolder(_assetDir + "/fonts", ec)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".ttf" || ext == ".otf") found.push_back(entry.path().string());
    }
    // Folder order is unspecified; sorting makes the choice repeatable, with the first path
    // winning.
    std::sort(found.begin(), found.end());
    // Without a font of the content's own, the game's face, so overlay labels match every other screen.
    _fontPath = found.empty() ? engine::FontLibrary::get().path(true) : found.front();
  }
  if (_fontPath.empty()) return nullptr;
  if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) return nullptr;
    _ttfStartedHere = true;
  }
  TTF_Font* f = TTF_OpenFont(_fontPath.c_str(), pixelSize);
  if (!f) logMessage("overlay: cannot open font " + _fontPath + ": " + TTF_GetError());
  // A null is stored too, so a font that fails to open is logged once per size.
  _fonts[pixelSize] = f;
  return f;
}

OverlayText::TextTexture OverlayText::text(SDL_Renderer* r, const std::string& s, int pixelSize, int wrapWidth) {
  useRenderer(r);
  const auto key = std::make_tuple(s, pixelSize, wrapWidth);
  if (auto it = _texts.find(key); it != _texts.end()) return it->second;
  if (_texts.size() >= kMaxCachedTextures) {
    releaseGraphics();
    // releaseGraphics cleared the pointer; without this the next call would take r for a new
    // renderer and forget the cached textures without freeing them.
    _renderer = r;
  }
  TextTexture result;
  if (TTF_Font* f = font(pixelSize)) {
    const SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, static_cast<Uint32>(wrapWidth))
                                         : TTF_RenderUTF8_Blended(f, s.c_str(), white);
    if (surface) {
      result.texture = SDL_CreateTextureFromSurface(r, surface);
      result.w = surface->w;
      result.h = surface->h;
      SDL_FreeSurface(surface);
    }
  }
  _texts[key] = result;
  return result;
}

// Renders and caches the text to learn its size, so a later draw with the same string, size and
// wrap width reuses the texture.
SDL_Point OverlayText::measure(SDL_Renderer* r, const std::string& s, int pixelSize, int wrapWidth) {
  if (s.empty() || pixelSize < 4) return {0, 0};
  const TextTexture t = text(r, s, pixelSize, wrapWidth);
  return {t.w, t.h};
}

void OverlayText::draw(SDL_Renderer* r, const std::string& s, int pixelSize, float centreX, float centreY,
                       int wrapWidth, Uint8 alpha) {
  if (s.empty() || pixelSize < 4) return;
  const TextTexture t = text(r, s, pixelSize, wrapWidth);
  if (!t.texture) return;
  const SDL_FRect dst{centreX - t.w * 0.5f, centreY - t.h * 0.5f, static_cast<float>(t.w), static_cast<float>(t.h)};
  // Draws at different opacities share one cached texture, so the alpha must be set every time.
  SDL_SetTextureAlphaMod(t.texture, alpha);
  SDL_RenderCopyF(r, t.texture, nullptr, &dst);
}

}  // namespace platform
