// Frames drawn through the layer cache are the very pixels of the same calls drawn whole, while
// the cache holds the still start of the frames and takes in what stops changing.
#include "engine/render/LayerCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "RendererPair.h"
#include "TestCommands.h"

using namespace engine;
using namespace engine::test_commands;

namespace {

constexpr int kW = 96, kH = 160;

/// Two software renderers of the same size: one draws through the cache, one draws whole.
class LayerCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pair.ok()) << SDL_GetError();
    for (int i = 0; i < 2; ++i) sprite[i] = gradient(renderer[i], 16, 16);
  }
  void TearDown() override {
    cache.release();
    for (int i = 0; i < 2; ++i) SDL_DestroyTexture(sprite[i]);
  }

  /// A frame of a still backdrop, panels and a clipped list, with a sprite moving over them at t.
  DrawList frameAt(int which, int t, bool popupOpen) const {
    DrawList l;
    l.push(clear(20, 30, 60));
    l.push(copy(sprite[which], 0, 0, kW, kH, 255));
    l.push(fill(10, 10, 70, 40, 200, 90, 40, 160));
    l.push(clip(5, 60, 80, 50));
    l.push(fill(0, 50, kW, 70, 30, 180, 90, 120));
    l.push(copy(sprite[which], 20, 70, 40, 40, 200, 30));
    if (popupOpen) {
      l.push(noClip());
      l.push(fill(0, 0, kW, kH, 0, 0, 0, 128));
      l.push(fill(15, 40, 66, 80, 250, 240, 230, 255, false));
    }
    // What moves: a crown bobbing and a pulse fading.
    l.push(copy(sprite[which], 30.0f + static_cast<float>(t % 7) * 3.5f, 45, 24, 24, 255));
    l.push(fill(40, 130, 20, 12, 255, 220, 0, static_cast<Uint8>(60 + (t * 37) % 190)));
    return l;
  }

  /// Draws a frame both ways and says whether every pixel matches.
  ::testing::AssertionResult sameFrame(int t, bool popupOpen, const DrawList& previous, uint64_t textures = 1) {
    return sameFrame(t, [&](int which) { return frameAt(which, t, popupOpen); }, previous, textures);
  }
  ::testing::AssertionResult sameFrame(int t, const std::function<DrawList(int)>& make, const DrawList& previous,
                                       uint64_t textures = 1) {
    DrawList cached = make(0);
    cache.draw(renderer[0], cached, previous, textures, kW, kH);
    DrawList whole = make(1);
    // Drawn whole as the render system does: from no clip.
    SDL_RenderSetClipRect(renderer[1], nullptr);
    whole.replay(renderer[1]);
    ::testing::AssertionResult same = pair.samePixels("frame " + std::to_string(t));
    if (!same) return same;
    last = cached;
    return ::testing::AssertionSuccess();
  }

  RendererPair pair{kW, kH};
  SDL_Renderer* const* renderer = pair.renderer;
  SDL_Texture* sprite[2] = {};
  LayerCache cache;
  DrawList last;
};

TEST_F(LayerCacheTest, AnAnimationOverAStillScreenDrawsFromTheCacheWithTheSamePixels) {
  ASSERT_TRUE(sameFrame(0, false, DrawList{}));  // nothing to compare with yet: drawn whole
  EXPECT_EQ(cache.stats().copies, 0u);
  for (int t = 1; t < 40; ++t) ASSERT_TRUE(sameFrame(t, false, last));
  // Everything up to the crown is held; one rebuild served every frame after it.
  EXPECT_EQ(cache.cachedCommands(), 6u);
  EXPECT_EQ(cache.stats().rebuilds, 1u);
  EXPECT_EQ(cache.stats().copies, 39u);
}

TEST_F(LayerCacheTest, APopUpThatSettlesIsTakenIntoTheCacheAndOneThatClosesDropsIt) {
  for (int t = 0; t < 10; ++t) ASSERT_TRUE(sameFrame(t, false, last));
  // The pop-up opens: its first frame differs from the previous at the pop-up's calls, so the
  // cache still serves the screen under it and then takes the pop-up in.
  for (int t = 10; t < 20; ++t) ASSERT_TRUE(sameFrame(t, true, last));
  EXPECT_EQ(cache.cachedCommands(), 9u);
  EXPECT_EQ(cache.stats().extends, 1u);
  for (int t = 20; t < 30; ++t) ASSERT_TRUE(sameFrame(t, false, last));
  EXPECT_EQ(cache.cachedCommands(), 6u);
  EXPECT_EQ(cache.stats().rebuilds, 2u);
}

TEST_F(LayerCacheTest, ARemadeTextureOrANewSizeDrawsTheHeldCallsAgain) {
  for (int t = 0; t < 5; ++t) ASSERT_TRUE(sameFrame(t, false, last));
  const uint64_t rebuilds = cache.stats().rebuilds;
  // The asset cache remade a texture: what the target holds may show the old pixels.
  ASSERT_TRUE(sameFrame(5, false, last, 2));
  EXPECT_EQ(cache.stats().rebuilds, rebuilds + 1);
  ASSERT_TRUE(sameFrame(6, false, last, 2));
  EXPECT_EQ(cache.stats().rebuilds, rebuilds + 1);
}

TEST_F(LayerCacheTest, AChangeThatMovesBackAndForthDoesNotRedrawTheCacheEveryFrame) {
  // The band under the pop-up changes every other frame, the crown every frame: the still start
  // is alternately four and nine calls long.
  auto make = [this](int t) {
    return [this, t](int which) {
      DrawList l = frameAt(which, 0, true), out;
      for (size_t i = 0; i < l.commands().size(); ++i) {
        DrawCommand c = l.commands()[i];
        if (i == 4) c.g = static_cast<Uint8>(100 + (t / 2) % 2 * 50);
        if (i == 9) c.dst[0] = static_cast<float>(t % 9) * 4.0f;
        out.push(c);
      }
      return out;
    };
  };
  for (int t = 0; t < 40; ++t) ASSERT_TRUE(sameFrame(t, make(t), last));
  EXPECT_LE(cache.stats().rebuilds + cache.stats().extends, 10u);
  EXPECT_GE(cache.stats().copies, 35u);
}

TEST_F(LayerCacheTest, TurnedOffItDrawsEveryFrameWhole) {
  cache.setEnabled(false);
  for (int t = 0; t < 10; ++t) ASSERT_TRUE(sameFrame(t, false, last));
  EXPECT_EQ(cache.stats().copies, 0u);
  EXPECT_EQ(cache.cachedCommands(), 0u);
}

}  // namespace
