// SVG sprites through the asset cache, as a scene draws them: any file gives a texture or none,
// never a crash or a leak.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzScratch.h"
#include "engine/assets/AssetCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SDL_Renderer* renderer = [] {
    std::error_code ec;
    std::filesystem::create_directories(fuzz::scratch() / "art", ec);
    engine::AssetCache::setRoot(fuzz::scratch().string());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    return SDL_CreateSoftwareRenderer(target);
  }();
  fuzz::writeInput("art/fuzz.svg", data, size);
  auto& cache = engine::AssetCache::get();
  cache.clear();
  cache.sprite(renderer, "fuzz", 48.0f, 48.0f);
  cache.clear();
  return 0;
}
