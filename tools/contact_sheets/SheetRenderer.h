#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "ArtManifest.h"
#include "FigurePainter.h"

namespace velmora::sheets {

/// Rasterized sprites by id, size and crop; remembers every sprite that failed to load and why.
class SpriteCache {
 public:
  /// Serves sprites from the art folder root.
  explicit SpriteCache(std::filesystem::path root);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The sprite rasterized at outW x outH showing the given part of its own frame (in the
  /// sprite's pixel units); a null crop means the whole frame. Returns null when it fails.
  SDL_Surface* get(const std::string& id, const Rect* crop, int outW, int outH);

  /// Records a sprite that failed elsewhere (a model layer the game's renderer could not find).
  void fail(const std::string& id, const std::string& why);

  /// One line per sprite that failed: the file and the reason.
  const std::vector<std::string>& failures() const { return _failures; }

 private:
  SDL_Surface* rasterize(const std::string& id, const Rect* crop, int outW, int outH);

  std::filesystem::path _root;
  std::map<std::string, SDL_Surface*> _surfaces;
  std::map<std::string, std::string> _texts;
  std::set<std::string> _failed;
  std::vector<std::string> _failures;
};

/// The layers worn by one model in one picture, by layer name.
using Look = std::map<std::string, std::string>;

/// One PNG sheet drawn with SDL's software renderer on a surface.
class Sheet {
 public:
  /// A sheet of the given pixel size, cleared to the background colour.
  Sheet(int width, int height, SpriteCache& cache, FigurePainter& painter, TTF_Font* font, TTF_Font* small);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  /// True when the surface and its renderer were created.
  bool ok() const { return _renderer != nullptr; }

  /// Draws a look into the sheet rectangle dst, showing the model-frame region crop, through the
  /// game's figure and renderer; the picture's background is the panel colour under it.
  void drawLook(const Look& look, const SDL_Rect& dst, const Rect& crop);

  /// Draws a square sprite (an icon) into dst.
  void drawSprite(const std::string& id, const SDL_Rect& dst);

  /// A rounded panel behind a cell.
  void panel(const SDL_Rect& r, SDL_Color fill);

  /// Text with its top-left corner at (x, y), cut to maxWidth pixels; small picks the small font.
  void text(const std::string& s, int x, int y, int maxWidth, SDL_Color color, bool small = false);

  /// Writes the sheet as a PNG; false (with err set) on failure.
  bool save(const std::filesystem::path& file, std::string& err);

 private:
  void blit(SDL_Surface* s, const SDL_Rect& dst, bool flip);
  void missing(const SDL_Rect& dst);

  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SpriteCache& _cache;
  FigurePainter& _painter;
  TTF_Font* _font;
  TTF_Font* _small;
};

}  // namespace velmora::sheets
