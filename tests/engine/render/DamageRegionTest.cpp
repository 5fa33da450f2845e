// A target that keeps the last frame shows the next one once only the damaged rectangles are
// drawn again: the very pixels of the next frame drawn whole, while the rectangles stay small
// where little moves.
#include "engine/render/DamageRegion.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RendererPair.h"
#include "TestCommands.h"

using namespace engine;
using namespace engine::test_commands;

namespace {

constexpr int kW = 120, kH = 200;

/// The pictures of one renderer: a 16 x 16 sprite and a backdrop of the target's size. Pictures
/// are drawn at their own size (the game rasterizes them at the size they are drawn): SDL's
/// software renderer stretches a clipped copy from other source pixels than a whole one.
struct Pictures {
  SDL_Texture* sprite = nullptr;
  SDL_Texture* backdrop = nullptr;
};

/// A frame's calls for one renderer's pictures, at frame t.
using Frames = std::function<DrawList(const Pictures& p, int t)>;

/// A still screen: a backdrop, a panel, a clipped list.
DrawList screen(const Pictures& p, Uint8 clearGreen = 30) {
  SDL_Texture* const sprite = p.sprite;
  DrawList l;
  l.push(clear(20, clearGreen, 60));
  l.push(copy(p.backdrop, 0, 0, kW, kH, 255));
  l.push(fill(10, 10, 90, 40, 200, 90, 40, 160));
  l.push(clip(5, 60, 100, 60));
  l.push(fill(0, 50, kW, 90, 30, 180, 90, 120));
  l.push(copy(sprite, 20, 70, 16, 16, 200));
  l.push(clip(0, 0, kW, kH));
  return l;
}

struct FramesCase {
  const char* name;
  Frames frames;
};

const FramesCase kCases[] = {
    {"CrownBobbing",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       l.push(copy(p.sprite, 30.0f + static_cast<float>(t % 7) * 3.0f, 40, 16, 16, 255));
       return l;
     }},
    {"PulseFadingAndGlowGrowing",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       l.push(fill(40, 150, 30, 14, 255, 220, 0, static_cast<Uint8>(60 + (t * 37) % 190)));
       const float grow = static_cast<float>(t % 5) * 2.5f;
       l.push(fill(60 - grow, 100 - grow, 20 + 2 * grow, 20 + 2 * grow, 255, 250, 200, 90));
       return l;
     }},
    {"SparkleTurningAndTwinkling",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       l.push(copy(p.sprite, 70, 20, 16, 16, 230, static_cast<float>(t * 23 % 360)));
       l.push(quad(30.0f + static_cast<float>(t % 4) * 5.0f, 170, 6.0f + static_cast<float>(t % 3), 200));
       return l;
     }},
    {"ListScrollingUnderItsClip",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       l.push(clip(10, 130, 90, 40));
       for (int i = 0; i < 5; ++i) l.push(copy(p.sprite, static_cast<float>(i * 22 - t % 11 * 2), 135, 16, 16, 255));
       l.push(noClip());
       return l;
     }},
    {"ClipGrowingOverStillCalls",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       l.push(clip(20, 20, 30 + t % 6 * 8, 120));
       l.push(fill(0, 0, kW, kH, 250, 250, 250, 90));
       return l;
     }},
    {"PopUpOpeningAndClosing",
     [](const Pictures& p, int t) {
       DrawList l = screen(p);
       if (t % 8 >= 4) {
         l.push(fill(15, 40, 80, 90, 250, 240, 230, 255, false));
         l.push(copy(p.sprite, 40, 60, 16, 16, 255));
       }
       l.push(copy(p.sprite, 100, 180, 16, 16, static_cast<Uint8>(100 + t % 3 * 50)));
       return l;
     }},
    {"BackgroundColourChanging",
     [](const Pictures& p, int t) { return screen(p, static_cast<Uint8>(30 + t % 2 * 40)); }},
};

void PrintTo(const FramesCase& c, std::ostream* os) { *os << c.name; }

/// Two software renderers of one size: the first keeps its pixels and draws only the damage,
/// the second draws every frame whole.
class DamageRegionFrames : public ::testing::TestWithParam<FramesCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pair.ok()) << SDL_GetError();
    for (int i = 0; i < 2; ++i) {
      pictures[i].sprite = gradient(renderer[i], 16, 16);
      pictures[i].backdrop = gradient(renderer[i], kW, kH);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i) {
      SDL_DestroyTexture(pictures[i].sprite);
      SDL_DestroyTexture(pictures[i].backdrop);
    }
  }

  RendererPair pair{kW, kH};
  SDL_Renderer* const* renderer = pair.renderer;
  Pictures pictures[2];
};

TEST_P(DamageRegionFrames, DrawingTheDamageAloneGivesTheWholeFramesPixels) {
  const Frames& frames = GetParam().frames;
  DrawList previous;
  DamageRegion damage;
  int partial = 0;
  for (int t = 0; t < 40; ++t) {
    const DrawList next = frames(pictures[0], t);
    damage.compare(previous, next, kW, kH);
    if (t == 0 || damage.whole()) {
      next.replayWithin(renderer[0], {0, 0, kW, kH}, kW, kH);
    } else {
      ++partial;
      for (const SDL_Rect& r : damage.rects()) next.replayWithin(renderer[0], r, kW, kH);
    }
    SDL_RenderSetClipRect(renderer[1], nullptr);
    frames(pictures[1], t).replay(renderer[1]);
    ASSERT_TRUE(pair.samePixels("frame " + std::to_string(t)));
    previous = next;
  }
  // Only a changed clear repaints everything; the rest draw a part of the screen.
  if (std::string(GetParam().name) == "BackgroundColourChanging") EXPECT_EQ(partial, 0);
  else EXPECT_EQ(partial, 39);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageRegionFrames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FramesCase>& i) { return std::string(i.param.name); });

TEST(DamageRegion, AMovingSpriteDamagesWhereItWasAndWhereItIsAlone) {
  SDL_Texture* const s = reinterpret_cast<SDL_Texture*>(0x10);
  const Pictures p{s, reinterpret_cast<SDL_Texture*>(0x20)};
  DrawList before = screen(p), after = screen(p), same = screen(p);
  before.push(copy(s, 30, 40, 16, 16, 255));
  after.push(copy(s, 33, 40, 16, 16, 255));
  same.push(copy(s, 30, 40, 16, 16, 255));
  DamageRegion d;
  d.compare(before, same, kW, kH);
  EXPECT_FALSE(d.whole());
  EXPECT_TRUE(d.rects().empty());
  d.compare(before, after, kW, kH);
  ASSERT_EQ(d.rects().size(), 1u);
  // Both places with a pixel to spare each side: x 29..50, y 39..57.
  const SDL_Rect r = d.rects()[0];
  EXPECT_EQ(r.x, 29);
  EXPECT_EQ(r.y, 39);
  EXPECT_EQ(r.w, 21);
  EXPECT_EQ(r.h, 18);
}

TEST(DamageRegion, RectanglesStayDisjointFewAndCoverEverythingAdded) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pos(-20, 1000), size(1, 90);
  DamageRegion d;
  DrawList empty;
  d.compare(empty, empty, 1000, 1000);
  std::vector<SDL_Rect> added;
  for (int i = 0; i < 60; ++i) {
    SDL_Rect r{pos(random), pos(random), size(random), size(random)};
    added.push_back(r);
    d.add(r);
    ASSERT_LE(d.rects().size(), DamageRegion::kMaxRects);
    const auto& rs = d.rects();
    for (size_t a = 0; a < rs.size(); ++a)
      for (size_t b = a + 1; b < rs.size(); ++b) ASSERT_FALSE(SDL_HasIntersection(&rs[a], &rs[b])) << "after " << i;
  }
  const SDL_Rect target{0, 0, 1000, 1000};
  for (const SDL_Rect& r : added) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&r, &target, &inside)) continue;
    // Rectangles are joined whole, so each one added lies inside a single rectangle.
    const SDL_Point first{inside.x, inside.y}, last{inside.x + inside.w - 1, inside.y + inside.h - 1};
    bool covered = false;
    for (const SDL_Rect& k : d.rects()) covered = covered || (SDL_PointInRect(&first, &k) && SDL_PointInRect(&last, &k));
    EXPECT_TRUE(covered) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

}  // namespace
