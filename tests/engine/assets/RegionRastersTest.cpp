// Parts of sprites rasterized on their own: the same pixels the whole picture has there, trimmed,
// bounded, and gone with their renderer.
#include "engine/assets/RegionRasters.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>

#include "engine/support/LogCapture.h"

using namespace engine;

namespace {

// A document whose view box does not start at 0 and is twice its size, with an attribute whose
// name ends like one of the root's.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="10 20 400 200">)"
    R"(<rect x="30" y="40" width="150" height="120" fill="#ff0000" stroke="#0000ff" stroke-width="8"/>)"
    R"(<circle cx="310" cy="120" r="60" fill="#00ff00"/></svg>)";

SDL_Surface* rasterize(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

Uint32 pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

bool near(Uint32 a, Uint32 b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 24) return false;
  return true;
}

TEST(RegionRasters, APartHasThePixelsTheWholePictureHasThere) {
  // The whole at 2 pixels a unit, and parts of it at the same scale.
  SDL_Surface* whole = rasterize(kSvg, 400, 200);
  ASSERT_NE(whole, nullptr);
  struct Case {
    Rect region;
  };
  for (const Case& c : {Case{{100, 0, 100, 100}}, Case{{0, 0, 100, 50}}, Case{{20, 10, 150, 80}}}) {
    const int pw = static_cast<int>(c.region.w * 2), ph = static_cast<int>(c.region.h * 2);
    const std::string text = RegionRasters::narrowed(kSvg, {200, 100}, c.region, pw, ph);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(R"(stroke-width="8")"), std::string::npos) << "an inner attribute was touched";
    SDL_Surface* part = rasterize(text, pw, ph);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->w, pw);
    ASSERT_EQ(part->h, ph);
    const int dx = static_cast<int>(c.region.x * 2), dy = static_cast<int>(c.region.y * 2);
    int off = 0;
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) off += !near(pixel(part, x, y), pixel(whole, x + dx, y + dy));
    // Edges may round a little differently; nothing else may differ.
    EXPECT_LT(off, pw * ph / 50) << "region at " << c.region.x << ", " << c.region.y;
    SDL_FreeSurface(part);
  }
  SDL_FreeSurface(whole);
  EXPECT_TRUE(RegionRasters::narrowed("<g/>", {10, 10}, {0, 0, 5, 5}, 5, 5).empty());
  EXPECT_TRUE(RegionRasters::narrowed(kSvg, {200, 100}, {0, 0, 0, 5}, 5, 5).empty());
}

TEST(RegionRasters, APartIsTrimmedCachedAndGoesWithItsRenderer) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  RegionRasters& parts = RegionRasters::get();
  parts.clear();
  // The head of a body: the frame's top 1000 x 700 units, at half a pixel a unit. The body is
  // narrower than the frame, so the part is trimmed at both sides.
  const RegionRequest head{"models/model0/body", {0, 0, 1000, 700}, 500, 350};
  const CachedTexture* t = parts.find(r, head);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->fullWidth, 500);
  EXPECT_EQ(t->fullHeight, 350);
  EXPECT_GT(t->trimX, 50);
  EXPECT_LT(t->width, 400);
  EXPECT_GT(parts.bytes(), 0u);
  const uint64_t made = parts.rasterizations();
  EXPECT_EQ(parts.find(r, head), t);
  EXPECT_EQ(parts.rasterizations(), made);

  // What cannot be drawn in parts says so once and gives nothing.
  {
    LogCapture log;
    EXPECT_EQ(parts.find(r, {"no/such/sprite", {0, 0, 10, 10}, 10, 10}), nullptr);
    EXPECT_EQ(parts.find(r, {"no/such/sprite", {0, 0, 10, 10}, 10, 10}), nullptr);
    EXPECT_EQ(log.countContaining("no/such/sprite"), 1);
    EXPECT_EQ(parts.find(r, {"models/model0/body", {0, 0, 10, 10}, 5000, 10}), nullptr);
  }

  AssetCache::get().releaseRenderer(r);
  EXPECT_EQ(parts.bytes(), 0u);
  EXPECT_FALSE(parts.ready(r, head));
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

}  // namespace
