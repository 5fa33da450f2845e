#pragma once
// Two software renderers of one size, for tests that draw the same frame two ways and compare.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace engine::test_commands {

/// A half-transparent gradient of w x h pixels, so blending and alpha modulation show.
inline SDL_Texture* gradient(SDL_Renderer* r, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * w + x] =
          (Uint32(40 + x * 200 / w) << 24) | (Uint32(x * 255 / w) << 16) | (Uint32(y * 255 / h) << 8) | 0x80;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

/// Two software renderers drawing into surfaces of the same size.
struct RendererPair {
  RendererPair(int width, int height) : w(width), h(height) {
    for (int i = 0; i < 2; ++i) {
      surface[i] = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer[i] = surface[i] ? SDL_CreateSoftwareRenderer(surface[i]) : nullptr;
    }
  }
  ~RendererPair() {
    for (int i = 0; i < 2; ++i) {
      if (renderer[i]) SDL_DestroyRenderer(renderer[i]);
      if (surface[i]) SDL_FreeSurface(surface[i]);
    }
  }
  RendererPair(const RendererPair&) = delete;
  RendererPair& operator=(const RendererPair&) = delete;

  bool ok() const { return renderer[0] && renderer[1]; }

  /// Presents both and says whether their pixels (colour, not alpha) are the same, naming the
  /// first that differs.
  ::testing::AssertionResult samePixels(const std::string& what) const {
    SDL_RenderPresent(renderer[0]);
    SDL_RenderPresent(renderer[1]);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Uint32 a = static_cast<Uint32*>(surface[0]->pixels)[y * w + x] & 0xFFFFFF;
        const Uint32 b = static_cast<Uint32*>(surface[1]->pixels)[y * w + x] & 0xFFFFFF;
        if (a != b)
          return ::testing::AssertionFailure() << what << " differs at " << x << "," << y << ": " << std::hex << a
                                               << " vs " << b;
      }
    return ::testing::AssertionSuccess();
  }

  int w, h;
  SDL_Surface* surface[2] = {};
  SDL_Renderer* renderer[2] = {};
};

}  // namespace engine::test_commands
