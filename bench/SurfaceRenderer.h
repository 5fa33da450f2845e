#pragma once
#include <SDL.h>

#include "engine/assets/AssetCache.h"

/// A software renderer drawing into a 1080 x 1920 surface, for benchmarks that need no window;
/// it hands its textures back to the asset cache when it goes.
struct SurfaceRenderer {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SurfaceRenderer() = default;
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;
  ~SurfaceRenderer() {
    if (renderer) {
      engine::AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
};
