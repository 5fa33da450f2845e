/*
 * Turns sprite files into SDL surfaces and composes them, with painted figures and text, into PNG
 * sheets. SpriteCache finds a surface by id, crop and output size and rasterizes it on a miss; SVG
 * source text is kept, so another size of the same sprite does not read the file again. Sheet
 * draws into one surface through a software renderer: icons come from the cache, figures from
 * FigurePainter, and a picture that cannot be made becomes a placeholder. Both kinds of failure
 * collect in the SpriteCache, which the sheets hold by reference, so it must outlive them.
 */
#include "SheetRenderer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include <SDL_image.h>

#include "engine/assets/AssetCache.h"

namespace velmora::sheets {

namespace fs = std::filesystem;

namespace {

// The same id at another crop or size is another entry: "ui/a" shown whole at 92 x 92 becomes
// "ui/a|full|92x92". Crop values are rounded to one decimal, so nearly equal crops can share an
// entry.
std::string key(const std::string& id, const Rect* crop, int w, int h) {
  char buf[160];
  if (crop)
    std::snprintf(buf, sizeof buf, "|%.1f,%.1f,%.1f,%.1f|%dx%d", crop->x, crop->y, crop->w, crop->h, w, h);
  else
    std::snprintf(buf, sizeof buf, "|full|%dx%d", w, h);
  return id + buf;
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Reads a numeric attribute of the root <svg> tag (a trailing "px" is allowed).
bool attrNumber(const std::string& tag, const char* name, double& out) {
  // The leading whitespace keeps "stroke-width" from passing as width. A value in another unit,
  // such as "100%", does not match and counts as absent.
  std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([-0-9.eE+]+)(px)?\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  out = std::atof(m[1].str().c_str());
  return true;
}

bool attrViewBox(const std::string& tag, double vb[4]) {
  std::regex re("\\sviewBox\\s*=\\s*\"([^\"]*)\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  std::string v = m[1].str();
  // A viewBox may separate its numbers with commas, and stream extraction would stop at one.
  for (char& c : v)
    if (c == ',') c = ' ';
  std::istringstream in(v);
  return static_cast<bool>(in >> vb[0] >> vb[1] >> vb[2] >> vb[3]);
}

std::string dropAttr(std::string tag, const char* name) {
  std::regex re(std::string("\\s") + name + "\\s*=\\s*\"[^\"]*\"");
  return std::regex_replace(tag, re, "");
}

}  // namespace

SpriteCache::SpriteCache(fs::path root) : _root(std::move(root)) {}

// The surfaces returned by get belong to the cache: callers do not free them and must not keep
// them longer than the cache lives.
SpriteCache::~SpriteCache() {
  for (auto& [k, s] : _surfaces) SDL_FreeSurface(s);
}

// The set keeps one line per id, so the first reason given is the one reported.
void SpriteCache::fail(const std::string& id, const std::string& why) {
  if (_failed.insert(id).second) _failures.push_back(id + ": " + why);
}

SDL_Surface* SpriteCache::get(const std::string& id, const Rect* crop, int outW, int outH) {
  if (outW <= 0 || outH <= 0 || _failed.count(id)) return nullptr;
  std::string k = key(id, crop, outW, outH);
  auto it = _surfaces.find(k);
  if (it != _surfaces.end()) return it->second;
  SDL_Surface* s = rasterize(id, crop, outW, outH);
  if (s) _surfaces[k] = s;
  return s;
}

SDL_Surface* SpriteCache::rasterize(const std::string& id, const Rect* crop, int outW, int outH) {
  fs::path svg = _root / (id + ".svg");
  fs::path png = _root / (id + ".png");
  if (fs::exists(svg)) {
    auto t = _texts.find(id);
    if (t == _texts.end()) {
      std::ifstream in(svg, std::ios::binary);
      std::ostringstream all;
      all << in.rdbuf();
      t = _texts.emplace(id, all.str()).first;
    }
    const std::string& text = t->second;
    // A crop is made by rewriting the root element's size and viewBox, so only the part shown
    // is rasterized, at the size it is shown.
    auto open = text.find("<svg");
    auto close = open == std::string::npos ? std::string::npos : text.find('>', open);
    if (close == std::string::npos) {
      fail(svg.string(), "no <svg> element");
      return nullptr;
    }
    // The tag is cut just before its ">", so attributes can be appended to it; the rest of the
    // text, added back later, brings the ">".
    std::string tag = text.substr(open, close - open);
    double w = 0, h = 0, vb[4] = {0, 0, 0, 0};
    bool hasVb = attrViewBox(tag, vb);
    bool hasW = attrNumber(tag, "width", w), hasH = attrNumber(tag, "height", h);
    if (!hasVb && !(hasW && hasH)) {
      fail(svg.string(), "the <svg> element has neither width/height nor viewBox");
      return nullptr;
    }
    // Without a viewBox one user unit is one pixel, with the origin at 0, 0.
    if (!hasVb) {
      vb[2] = w;
      vb[3] = h;
    }
    // If either side is missing, both come from the viewBox, so width and height stay in the same
    // units.
    if (!hasW || !hasH) {
      w = vb[2];
      h = vb[3];
    }
    Rect c = crop ? *crop : Rect{0, 0, w, h};
    // A crop is in the sprite's pixels, the viewBox in user units. With width 100 and viewBox "0 0
    // 200 200", kx is 2, so a crop at x 10, 50 wide, becomes a viewBox starting at 20 and 100
    // wide.
    double kx = vb[2] / w, ky = vb[3] / h;
    // The old attributes go first, because an XML element may not carry the same attribute twice.
    std::string newTag = dropAttr(dropAttr(dropAttr(tag, "width"), "height"), "viewBox");
    newTag += " width=\"" + std::to_string(outW) + "\" height=\"" + std::to_string(outH) + "\" viewBox=\"" +
              num(vb[0] + c.x * kx) + " " + num(vb[1] + c.y * ky) + " " + num(c.w * kx) + " " + num(c.h * ky) +
              "\" preserveAspectRatio=\"none\"";
    std::string doc = text.substr(0, open) + newTag + text.substr(close);
    // The stream reads doc's memory in place, so doc has to stay alive and unchanged until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, outW, outH) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s || s->w <= 0 || s->h <= 0) {
      fail(svg.string(), std::string("SDL_image could not rasterize it: ") + IMG_GetError());
      if (s) SDL_FreeSurface(s);
      return nullptr;
    }
    return s;
  }
  if (fs::exists(png)) {
    SDL_Surface* img = IMG_Load(png.string().c_str());
    if (!img) {
      fail(png.string(), std::string("SDL_image could not read it: ") + IMG_GetError());
      return nullptr;
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(img);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!conv || !out) {
      if (conv) SDL_FreeSurface(conv);
      if (out) SDL_FreeSurface(out);
      fail(png.string(), "out of memory");
      return nullptr;
    }
    Rect c = crop ? *crop : Rect{0, 0, static_cast<double>(conv->w), static_cast<double>(conv->h)};
    SDL_Rect src{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
    // With blending off the pixels are copied with their alpha, instead of being mixed into the
    // still transparent target.
    SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(conv, &src, out, nullptr);
    SDL_FreeSurface(conv);
    return out;
  }
  fail(svg.string(), "file not found (no .svg or .png of this id)");
  return nullptr;
}

Sheet::Sheet(int width, int height, SpriteCache& cache, FigurePainter& painter, TTF_Font* font, TTF_Font* small)
    : _cache(cache), _painter(painter), _font(font), _small(small) {
  // A failure here leaves _renderer null, which ok() reports; callers check it before drawing.
  _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!_surface) return;
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) return;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, 244, 240, 246, 255);
  SDL_RenderClear(_renderer);
}

Sheet::~Sheet() {
  // The renderer draws into the surface, so it has to go first.
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

void Sheet::blit(SDL_Surface* s, const SDL_Rect& dst, bool flip) {
  // The texture is a copy of the pixels, so the caller may free s right after, or keep it if it is
  // a cached surface.
  SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
  if (!t) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyEx(_renderer, t, nullptr, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  SDL_DestroyTexture(t);
}

void Sheet::missing(const SDL_Rect& dst) {
  // A loud placeholder, so a missing sprite cannot pass unnoticed on a sheet.
  SDL_SetRenderDrawColor(_renderer, 255, 0, 200, 120);
  SDL_RenderFillRect(_renderer, &dst);
  SDL_SetRenderDrawColor(_renderer, 255, 0, 200, 255);
  SDL_RenderDrawLine(_renderer, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  SDL_RenderDrawLine(_renderer, dst.x + dst.w, dst.y, dst.x, dst.y + dst.h);
}

void Sheet::drawLook(const Look& look, const SDL_Rect& dst, const Rect& crop) {
  bool lost = false;
  // Each worn layer is looked up before painting, so the failure can name the layer. The figure is
  // still painted, and the translucent placeholder then goes over it, leaving the rest
  // recognizable.
  for (const auto& [layer, id] : look)
    if (!id.empty() && engine::AssetCache::get().spritePath(id).empty()) {
      _cache.fail(id, "file not found (no .svg or .png of this id), worn as " + layer);
      lost = true;
    }
  std::string err;
  const SDL_FRect c{static_cast<float>(crop.x), static_cast<float>(crop.y), static_cast<float>(crop.w),
                    static_cast<float>(crop.h)};
  SDL_Surface* picture = _painter.paint(look, c, dst.w, dst.h, {255, 255, 255, 255}, err);
  if (!picture) {
    _cache.fail("look", err);
    missing(dst);
    return;
  }
  blit(picture, dst, false);
  SDL_FreeSurface(picture);
  if (lost) missing(dst);
}

void Sheet::drawSprite(const std::string& id, const SDL_Rect& dst) {
  SDL_Surface* surf = _cache.get(id, nullptr, dst.w, dst.h);
  if (!surf) {
    missing(dst);
    return;
  }
  blit(surf, dst, false);
}

void Sheet::panel(const SDL_Rect& r, SDL_Color fill) {
  SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
  // Three overlapping rectangles leave small stepped corners. Blending is on, so a translucent
  // fill would come out denser where they overlap; the fills need to be opaque.
  SDL_Rect core{r.x + 6, r.y, r.w - 12, r.h};
  SDL_RenderFillRect(_renderer, &core);
  SDL_Rect sides{r.x, r.y + 6, r.w, r.h - 12};
  SDL_RenderFillRect(_renderer, &sides);
  SDL_Rect c1{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
  SDL_RenderFillRect(_renderer, &c1);
}

void Sheet::text(const std::string& s, int x, int y, int maxWidth, SDL_Color color, bool small) {
  TTF_Font* f = small ? _small : _font;
  if (!f || s.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(f, s.c_str(), color);
  if (!t) return;
  // Source and target have the same width, so long text is cut off at maxWidth rather than
  // squeezed.
  SDL_Rect src{0, 0, std::min(t->w, maxWidth), t->h};
  SDL_Rect dst{x, y, src.w, src.h};
  SDL_Texture* tex = SDL_CreateTextureFromSurface(_renderer, t);
  if (tex) {
    SDL_RenderCopy(_renderer, tex, &src, &dst);
    SDL_DestroyTexture(tex);
  }
  SDL_FreeSurface(t);
}

bool Sheet::save(const fs::path& file, std::string& err) {
  // Draw calls may still be queued in the renderer; presenting flushes them into the surface
  // before it is written.
  SDL_RenderPresent(_renderer);
  if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
    err = file.string() + ": cannot write: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace velmora::sheets
