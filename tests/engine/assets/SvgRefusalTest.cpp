// SVG sprites SDL_image cannot take safely are refused before it sees them: a gradient with a
// single stop (its rasterizer reads past its colour table) and a document without a size (it is
// sized by its shapes' extent); the same sprite with two stops draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/AssetCache.h"

namespace {

TEST(SvgRefusal, ASingleStopGradientOrADocumentWithoutASizeIsRefusedAndTwoStopsDraw) {
  namespace fs = std::filesystem;
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("svg-gradient-" + std::to_string(rd()));
  fs::create_directories(root / "art");
  const std::string stop = R"(<stop offset="0" stop-color="#fff"/>)";
  auto svg = [&](int stops) {
    std::string s = R"(<svg width="8" height="8"><defs><linearGradient id="g">)";
    for (int i = 0; i < stops; ++i) s += stop;
    return s + R"x(</linearGradient></defs><rect width="8" height="8" fill="url(#g)"/></svg>)x";
  };
  std::ofstream(root / "art" / "one.svg") << svg(1);
  std::ofstream(root / "art" / "two.svg") << svg(2);
  std::ofstream(root / "art" / "sizeless.svg") << R"(<svg><rect width="100000" height="100000"/></svg>)";
  const std::string before = engine::AssetCache::root();
  engine::AssetCache::setRoot(root.string());
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  auto& cache = engine::AssetCache::get();
  EXPECT_EQ(cache.sprite(renderer, "one", 8, 8), nullptr);
  EXPECT_NE(cache.sprite(renderer, "two", 8, 8), nullptr);
  EXPECT_EQ(cache.sprite(renderer, "sizeless", 8, 8), nullptr);
  cache.releaseRenderer(renderer);
  engine::AssetCache::setRoot(before);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
