/*
 * Checks the timing, repeatability and drawing of a burst of sparkles. The emitter lays out all
 * its sparkles at the start, each with a birth time, lifetime and position, and its clock then
 * decides how many are born, alive or faded as the world is stepped. The fixture's burst has 10
 * sparkles born within 0.5 s that live 0.3 to 0.6 s, and the frame counts in the tests follow from
 * those numbers. The last test renders a scene to a surface and counts bright pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/fx/SparkleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

class SparkleEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.registerScene("Fx", [this](Scene&) {
      holder = GameObject::Create("topParticles");
      holder->transform().setRect({0.5f, 0.5f}, {0, 0}, {300, 200});
      emitter = holder->AddComponent<SparkleEmitter>();
      // Set while the scene is still being built, so the burst laid out by the load already uses
      // these values.
      emitter->count = 10;
      emitter->duration = 0.5f;
      emitter->lifetimeMin = 0.3f;
      emitter->lifetimeMax = 0.6f;
    });
    ASSERT_TRUE(world.loadSceneNow("Fx"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  World world;
  GameObject* holder = nullptr;
  SparkleEmitter* emitter = nullptr;
};

TEST_F(SparkleEmitterTest, EmitsItsCountOverItsDurationThenFades) {
  ASSERT_EQ(emitter->sparkles().size(), 10u);
  EXPECT_TRUE(emitter->isPlaying());
  // No frame has passed yet, so at most a sparkle born right at the start may count.
  EXPECT_LE(emitter->emittedCount(), 1);
  for (auto& s : emitter->sparkles()) {
    EXPECT_GE(s.born, 0.0f);
    EXPECT_LT(s.born, 0.5f);
    EXPECT_GE(s.lifetime, 0.3f);
    EXPECT_LE(s.lifetime, 0.6f);
    EXPECT_GE(s.u, 0.0f);
    EXPECT_LT(s.u, 1.0f);
    EXPECT_GE(s.v, 0.0f);
    EXPECT_LT(s.v, 1.0f);
    EXPECT_GE(s.scale, emitter->scaleMin);
    EXPECT_LE(s.scale, emitter->scaleMax);
  }
  // 15 frames are 0.25 s, half the duration, so about 5 of the 10 are out. The loose bounds leave
  // room for uneven birth times.
  frames(15);
  EXPECT_GT(emitter->emittedCount(), 2);
  EXPECT_LT(emitter->emittedCount(), 8);
  frames(15);
  // At 30 frames, 0.5 s, all are out, since each birth time is below 0.5.
  EXPECT_EQ(emitter->emittedCount(), 10);
  EXPECT_GT(emitter->liveCount(), 0);
  frames(40);  // past the last birth plus the longest life
  // 70 frames are about 1.17 s, and the last possible end is 0.5 + 0.6 = 1.1 s.
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_EQ(emitter->liveCount(), 0);
}

TEST_F(SparkleEmitterTest, SparklesFadeInAndOut) {
  emitter->fadeIn = 0.25f;
  emitter->fadeOut = 0.5f;
  // Sets the clock back to zero, so that frame numbers below equal the age of a sparkle born at 0.
  emitter->restart();
  // A copy with fixed times, which keeps the expected alpha independent of the random layout.
  SparkleEmitter::Sparkle s = emitter->sparkles().front();
  s.born = 0;
  s.lifetime = 0.4f;
  struct Case {
    int frame;
    float alpha;
  };
  // At 0.4 s of life: fade in over 0.1 s, full until 0.2 s, fade out over 0.2 s.
  const Case cases[] = {{0, 0.0f}, {3, 0.5f}, {6, 1.0f}, {12, 1.0f}, {18, 0.5f}, {24, 0.0f}};
  int at = 0;
  for (const Case& c : cases) {
    // Steps only the difference from the previous case, so the cases must be in rising frame
    // order. Frame 3 is 0.05 s, halfway through the fade in; frame 18 is 0.3 s, halfway through
    // the fade out.
    frames(c.frame - at);
    at = c.frame;
    EXPECT_NEAR(emitter->alphaOf(s), c.alpha, 1e-3) << "frame " << c.frame;
  }
}

TEST_F(SparkleEmitterTest, SwitchingOffAndOnRestartsTheSameBurst) {
  // Has to be a copy, because the restart below lays the emitter's own list out again.
  const std::vector<SparkleEmitter::Sparkle> first = emitter->sparkles();
  frames(90);
  ASSERT_FALSE(emitter->isPlaying());
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_FLOAT_EQ(emitter->elapsed(), 0.0f);
  ASSERT_EQ(emitter->sparkles().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(emitter->sparkles()[i].born, first[i].born);
    EXPECT_FLOAT_EQ(emitter->sparkles()[i].u, first[i].u);
    EXPECT_FLOAT_EQ(emitter->sparkles()[i].rotation, first[i].rotation);
  }
  // Restarting in mid-burst also starts over.
  frames(10);
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(emitter->elapsed(), 0.0f);
}

TEST_F(SparkleEmitterTest, OwnRandomStreamLeavesTheGameDrawsAlone) {
  Random::seed(1234);
  const uint64_t a = Random::next();
  // Seeding again rewinds the shared generator. Had the emitter drawn from it during the restart
  // or the 30 frames, the next value would no longer be the first one, a.
  Random::seed(1234);
  holder->SetActive(false);
  holder->SetActive(true);
  frames(30);
  EXPECT_EQ(Random::next(), a);

  // The stream follows the object's name: another name lays sparkles out differently.
  GameObject* other = GameObject::Create("bottomParticles");
  auto* second = other->AddComponent<SparkleEmitter>();
  second->count = 10;
  second->duration = 0.5f;
  emitter->restart();
  int same = 0;
  // Compares slot by slot. Single matches are tolerated; only a wholly identical layout fails.
  for (size_t i = 0; i < 10; ++i) same += second->sparkles()[i].u == emitter->sparkles()[i].u;
  EXPECT_LT(same, 10);
}

TEST_F(SparkleEmitterTest, LoopingKeepsTheBirthRate) {
  emitter->loop = true;
  emitter->restart();
  // 300 frames are 5 s, ten times the duration, so a burst that did not loop would be long over.
  frames(300);
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_GT(emitter->liveCount(), 0);
  for (auto& s : emitter->sparkles()) {
    EXPECT_GT(s.born, 4.0f);  // every slot has been reborn well into the fifth second
    EXPECT_LE(s.born, emitter->elapsed());
  }
}

/// Counts the pixels of a region that are brighter than the black background.
int litPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
  // Converted to a known 32-bit layout so that a pixel can be read as one Uint32. The pitch is in
  // bytes and may include padding, hence the division by 4 below.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  int lit = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Uint32 p = static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
      Uint8 r, g, b, a;
      SDL_GetRGBA(p, argb->format, &r, &g, &b, &a);
      // The three channels must add up to more than 60, so almost black pixels do not count.
      lit += r + g + b > 60;
    }
  // Frees the converted copy only; the surface passed in stays with the caller.
  SDL_FreeSurface(argb);
  return lit;
}

TEST(SparkleEmitterDraw, DrawsItsLiveSparklesInsideItsRectangle) {
  World world;
  GameObject* holder = nullptr;
  world.registerScene("FxDraw", [&](Scene&) {
    // Black, so that any lit pixel comes from a sparkle.
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::rgba(0, 0, 0);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // The left half of the screen, a band in the middle: x 0..540, y 760..1160.
    holder = GameObject::Create("rewardParticles", canvas);
    holder->transform().setRect({0, 0}, {270, 960}, {540, 400});
    auto* e = holder->AddComponent<SparkleEmitter>();
    e->count = 40;
    e->duration = 0.2f;
    e->lifetimeMin = e->lifetimeMax = 1.0f;
  });
  ASSERT_TRUE(world.loadSceneNow("FxDraw"));
  // 24 frames are 0.4 s: all births fall within the first 0.2 s and each life lasts 1 s, so all 40
  // sparkles are alive in the picture.
  for (int i = 0; i < 24; ++i) world.step(1.0 / 60);

  // Rendered at half size: the band is x 0..270, y 380..580; sparkles may reach half their
  // size (32 px, 16 px at this size) past its edges.
  std::string err;
  SDL_Surface* shot = RenderSystem::renderToSurface(world, 540, 960, &err);
  ASSERT_NE(shot, nullptr) << err;
  // The region is the band widened by those 16 px: 380 - 16, 270 + 16 and 580 + 16.
  EXPECT_GT(litPixels(shot, 0, 364, 286, 596), 200);
  // Starts 14 px beyond the furthest reach of a sparkle, 286, so this strip must stay black.
  EXPECT_EQ(litPixels(shot, 300, 0, 540, 960), 0);
  EXPECT_EQ(litPixels(shot, 0, 0, 540, 350), 0);
  // Freed before the variable is reused for the second picture.
  SDL_FreeSurface(shot);

  // After every sparkle has faded nothing is drawn.
  for (int i = 0; i < 60; ++i) world.step(1.0 / 60);
  shot = RenderSystem::renderToSurface(world, 540, 960, &err);
  ASSERT_NE(shot, nullptr) << err;
  // By now 84 frames, 1.4 s, have passed, and the last sparkle ended by 0.2 + 1.0 = 1.2 s.
  EXPECT_EQ(litPixels(shot, 0, 0, 540, 960), 0);
  SDL_FreeSurface(shot);
}

}  // namespace
