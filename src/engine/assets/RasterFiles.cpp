// File and pixel helpers shared by the sprite cache and the region rasters, both of which read
// SVG files and trim rasters to what they show.
#include "engine/assets/RasterFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

SDL_Rect visibleBounds(SDL_Surface* s) {
  SDL_Rect all{0, 0, s->w, s->h};
  if (!s->format->Amask || s->format->BytesPerPixel != 4) return all;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return all;
  const Uint32 amask = s->format->Amask;
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x)
      if (row[x] & amask) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = s->w - 1; x >= first; --x)
      if (row[x] & amask) {
        last = x;
        break;
      }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine
