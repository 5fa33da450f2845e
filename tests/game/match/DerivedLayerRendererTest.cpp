// A figure layer while the camera changes its drawn size, with the raster workers on: it never
// vanishes while a new raster is made, and only a size that holds is rasterized.
#include "match/DerivedLayerRenderer.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCache.h"
#include "engine/assets/RegionRasters.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/support/WaitFor.h"
#include "game/support/GameFixture.h"

using namespace velmora;

namespace {

constexpr const char* kBody = "models/model0/body";

class DerivedLayerRendererTest : public GameFixture {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_NE(renderer, nullptr);
    cache.clear();
    engine::RegionRasters::get().clear();
    cache.setBackgroundRasterization(true);
    cache.setScreen(renderer, 0.5f);
    load("Layer", [&] {
      auto* g = engine::GameObject::Create("body");
      layer = g->AddComponent<DerivedLayerRenderer>();
      layer->sprite = kBody;
    });
  }
  void TearDown() override {
    cache.cancelBackgroundWork();
    cache.setBackgroundRasterization(false);
    cache.setScreen(nullptr, 1.0f);
    if (renderer) {
      cache.releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  // One frame's draw of the layer at a figure scale; the copy it records, if any.
  const engine::DrawCommand* draw(float scale, bool still = false) {
    cache.beginFrame();
    list.clear();
    engine::RenderContext ctx(renderer, {0.5f, 0, 0, 540, 960}, &list);
    ctx.still = still;
    ctx.matrix = {scale, 0, 0, scale, 0, 0};
    ctx.rect = {0, 0, 1000, 2200};
    layer->draw(ctx);
    for (const engine::DrawCommand& c : list.commands())
      if (c.kind == engine::DrawCommand::kCopy) return &c;
    return nullptr;
  }
  // What one gathering pass of the layer at a figure scale asks for.
  std::vector<engine::SpriteRequest> gather(float scale, bool still) {
    std::vector<engine::SpriteRequest> requests;
    engine::RenderContext ctx(renderer, {0.5f, 0, 0, 540, 960});
    ctx.collect = &requests;
    ctx.still = still;
    ctx.matrix = {scale, 0, 0, scale, 0, 0};
    ctx.rect = {0, 0, 1000, 2200};
    layer->draw(ctx);
    return requests;
  }
  void waitForWorkers() {
    ASSERT_TRUE(test_support::waitUntil([&] { return cache.backgroundIdle() && cache.uploadsWaiting() == 0; },
                                        [&] { return std::to_string(cache.uploadsWaiting()) + " uploads waiting"; },
                                        [&] { cache.beginFrame(); }));
  }

  engine::AssetCache& cache = engine::AssetCache::get();
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  DerivedLayerRenderer* layer = nullptr;
  engine::DrawList list;
};

TEST_F(DerivedLayerRendererTest, KeepsDrawingWhileAZoomPassesThroughSizesAndSharpensOnceTheSizeHolds) {
  // The first picture of a layer shows once it is made, as any sprite's.
  draw(0.5f);
  waitForWorkers();
  const engine::DrawCommand* rest = draw(0.5f);
  ASSERT_NE(rest, nullptr);
  const int restWidth = rest->rect[2];
  const float restHeight = rest->dst[3];
  ASSERT_EQ(cache.cachedSizes(kBody).size(), 1u);

  // A zoom passing through two raster steps in two frames draws every frame, from the raster it
  // has, and makes none of the sizes it passes.
  for (float s : {0.9f, 1.2f}) {
    const engine::DrawCommand* c = draw(s);
    ASSERT_NE(c, nullptr) << "the layer vanished at scale " << s;
    EXPECT_EQ(c->rect[2], restWidth);
    // Drawn at the size the zoom has reached, not the raster's.
    EXPECT_NEAR(c->dst[3], restHeight * s / 0.5f, 2.0f);
  }
  waitForWorkers();
  EXPECT_EQ(cache.cachedSizes(kBody).size(), 1u);

  // A size that holds is made on the workers, the old raster standing in meanwhile, then drawn.
  for (int i = 0; i <= DerivedLayerRenderer::kSettleFrames; ++i) ASSERT_NE(draw(1.2f), nullptr) << "frame " << i;
  waitForWorkers();
  const engine::DrawCommand* sharp = draw(1.2f);
  ASSERT_NE(sharp, nullptr);
  EXPECT_GT(sharp->rect[2], restWidth * 2.5);
  EXPECT_EQ(cache.cachedSizes(kBody).size(), 2u);

  // Back out, the rest raster is still there and is drawn at once.
  const engine::DrawCommand* back = draw(0.5f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->rect[2], restWidth);
}

TEST_F(DerivedLayerRendererTest, DrawnFarLargerThanTheScreenOnlyThePartOnTheScreenIsRasterized) {
  draw(0.5f);
  waitForWorkers();
  const engine::DrawCommand* rest = draw(0.5f);
  ASSERT_NE(rest, nullptr);
  const int restWidth = rest->rect[2];
  // Framed close (the screen shows the model frame's first 432 x 768 units), the layer stands
  // on its rest raster until the part is made, then draws the part at the size it is drawn.
  auto& parts = engine::RegionRasters::get();
  const uint64_t before = parts.rasterizations();
  for (int i = 0; i <= DerivedLayerRenderer::kSettleFrames; ++i) {
    const engine::DrawCommand* c = draw(2.5f);
    ASSERT_NE(c, nullptr) << "the layer vanished at frame " << i;
  }
  ASSERT_TRUE(test_support::waitUntil([&] { return parts.rasterizations() > before; }, [] { return "the part"; },
                                      [&] { draw(2.5f); }));
  const engine::DrawCommand* close = draw(2.5f);
  ASSERT_NE(close, nullptr);
  // The body's part on the screen, 1.25 pixels a unit: wider than its whole rest raster, no
  // wider than the screen.
  EXPECT_GT(close->rect[2], restWidth);
  EXPECT_LE(close->rect[2], 540);
  EXPECT_LE(close->rect[3], 960);
  EXPECT_EQ(parts.rasterizations(), before + 1);
  // The whole picture at the close size was never made.
  EXPECT_EQ(cache.cachedSizes(kBody).size(), 1u);
}

TEST_F(DerivedLayerRendererTest, WithoutRasterWorkersEverySizeIsDrawnAtOnce) {
  cache.setBackgroundRasterization(false);
  const engine::DrawCommand* rest = draw(0.5f);
  ASSERT_NE(rest, nullptr);
  const int restWidth = rest->rect[2];
  const engine::DrawCommand* zoomed = draw(1.2f);
  ASSERT_NE(zoomed, nullptr);
  EXPECT_GT(zoomed->rect[2], restWidth * 2.5);
  const engine::DrawCommand* close = draw(2.5f);
  ASSERT_NE(close, nullptr);
  EXPECT_GT(close->rect[2], restWidth * 1.5);
  EXPECT_EQ(cache.cachedSizes(kBody).size(), 2u);
}

TEST_F(DerivedLayerRendererTest, AStillPictureWaitsForTheRasterOfItsOwnSizeInsteadOfAStandIn) {
  draw(0.5f);
  waitForWorkers();
  const engine::DrawCommand* rest = draw(0.5f);
  ASSERT_NE(rest, nullptr);
  const int restWidth = rest->rect[2];

  // Gathered as the screen would draw it (a photo begun ahead), only the raster it has is asked
  // for; gathered as a still picture, the raster of its own size is.
  const std::vector<engine::SpriteRequest> atRest = gather(0.5f, true);
  ASSERT_EQ(atRest.size(), 1u);
  for (const engine::SpriteRequest& q : gather(1.2f, false))
    EXPECT_NEAR(q.pixelWidth, atRest[0].pixelWidth, 2) << "a photo begun ahead asked for the layer at its own size";
  const std::vector<engine::SpriteRequest> own = gather(1.2f, true);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_GT(own[0].pixelWidth, atRest[0].pixelWidth * 2);

  // A photo of the figure at another size: the screen's raster does not stand in for it.
  EXPECT_EQ(draw(1.2f, true), nullptr) << "a still picture drew a raster of another size";
  waitForWorkers();
  const engine::DrawCommand* sharp = draw(1.2f, true);
  ASSERT_NE(sharp, nullptr);
  EXPECT_GT(sharp->rect[2], restWidth * 2.5) << "the still picture is drawn from a raster of its own size";
}

}  // namespace
