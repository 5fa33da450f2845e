// The screens hidden at the match's start are rasterized before they are shown: the reveal
// draws the opponent and the score card from the cache.
#include "match/ScreenPrefetch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"
#include "game/match/MatchFixture.h"

using namespace velmora;

namespace {

class ScreenPrefetchTest : public MatchFixture {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  void TearDown() override {
    if (renderer) {
      engine::AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  /// Frames drawn as a window would draw them; returns the sprites they rasterized.
  uint64_t drawnFrames(int n) {
    const uint64_t before = engine::AssetCache::get().stats().rasterizations;
    for (int i = 0; i < n; ++i) {
      frames(1);
      engine::RenderSystem::render(world, renderer, engine::RenderSystem::letterbox(540, 960));
    }
    return engine::AssetCache::get().stats().rasterizations - before;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(ScreenPrefetchTest, TheRevealFindsTheOpponentAndTheScoreCardRasterized) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  startMatch();
  wear("DressPoints", 50);
  EXPECT_GT(drawnFrames(1), 0u);  // the dressing screen itself
  ScreenPrefetch* prefetch = ScreenPrefetch::instance.get();
  ASSERT_NE(prefetch, nullptr);
  EXPECT_GT(prefetch->pending(), 0);
  drawnFrames(120);
  EXPECT_EQ(prefetch->pending(), 0);
  EXPECT_GT(prefetch->done(), 20);

  match().AIReadyTime = {3};
  match().showSubmitPanel();
  drawnFrames(3 * 60);  // the countdown, while the filled score card is made ready
  const uint64_t atReveal = drawnFrames(90);
  EXPECT_TRUE(match().AIAnimator->gameObject()->activeSelf());
  EXPECT_EQ(atReveal, 0u);
}

}  // namespace
