// The screen check: every text a player is meant to read fits its box and the screen and stands
// out from the pixels under it; texts under something opaque, or fading, are left alone.
#include "engine/ui/ScreenCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/backend/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

GameObject* placed(GameObject* parent, const std::string& name, Rect r) {
  auto* go = GameObject::Create(name, parent);
  go->transform().setRect({0, 0}, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h});
  return go;
}

class ScreenCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string err;
    ASSERT_TRUE(backend->init(BackendConfig{}, err)) << err;
  }
  /// A white screen with whatever fn puts on its canvas; returns the check's findings.
  std::vector<ScreenFinding> check(const std::function<void(GameObject* canvas)>& fn) {
    world.registerScene("S", [fn](Scene&) {
      GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::white();
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      fn(canvas);
    });
    EXPECT_TRUE(world.loadSceneNow("S"));
    world.step(1.0 / 60);
    return checkScreen(world, 540, 960);
  }
  static Text* label(GameObject* parent, const std::string& name, Rect r, const std::string& text, Color c,
                     int size = 48) {
    auto* t = placed(parent, name, r)->AddComponent<Text>();
    t->text = text;
    t->color = c;
    t->fontSize = size;
    return t;
  }
  static std::string describe(const std::vector<ScreenFinding>& found) {
    std::string s;
    for (const auto& f : found) s += f.path + ": " + f.problem + "\n";
    return s;
  }

  std::unique_ptr<Backend> backend = makeHeadlessBackend();
  World world;
};

TEST_F(ScreenCheckTest, ReadableTextsPassAndEachFaultNamesItsTextAndFigure) {
  const Color ink = Color::rgba(40, 20, 60);
  const auto found = check([&](GameObject* canvas) {
    label(canvas, "Dark", {100, 100, 880, 120}, "Dark on white", ink);
    label(canvas, "Pale", {100, 300, 880, 120}, "White on white", Color::white());
    // Light grey small text: about 2:1, under the 4.5:1 small text needs.
    label(canvas, "Grey", {100, 500, 880, 120}, "Grey caption", Color::rgba(160, 160, 160), 30);
    Text* wide = label(canvas, "Wide", {100, 700, 200, 80}, "A caption far too long for its tab", ink);
    wide->wrap = false;
    label(canvas, "Edge", {900, 900, 400, 100}, "Off the edge", ink)->alignment = Text::Align::Left;
    // Big text needs only 3:1: this mid grey has about 3.5:1.
    label(canvas, "Title", {100, 1100, 880, 160}, "Big title", Color::rgba(120, 120, 120), 72);
  });
  auto has = [&](const std::string& path, const std::string& problem) {
    for (const auto& f : found)
      if (f.path.find(path) != std::string::npos && f.problem.find(problem) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Canvas/Pale", "contrast 1.0")) << describe(found);
  EXPECT_TRUE(has("Canvas/Grey", "needs 4.5:1")) << describe(found);
  EXPECT_TRUE(has("Canvas/Wide", "px box")) << describe(found);
  EXPECT_TRUE(has("Canvas/Edge", "screen's edge")) << describe(found);
  EXPECT_FALSE(has("Canvas/Dark", "")) << describe(found);
  EXPECT_FALSE(has("Canvas/Title", "")) << describe(found);
}

TEST_F(ScreenCheckTest, TextsUnderAnOpaquePanelOrFadedOutAreNotForReadingNow) {
  const auto found = check([&](GameObject* canvas) {
    label(canvas, "Under", {100, 100, 880, 120}, "Hidden under the card", Color::white());
    placed(canvas, "Card", {50, 50, 980, 300})->AddComponent<Image>()->color = Color::white();
    label(canvas, "Faded", {100, 600, 880, 120}, "Fading in", Color{1, 1, 1, 0.2f});
  });
  EXPECT_TRUE(found.empty()) << describe(found);
}

TEST_F(ScreenCheckTest, EachGlyphCountsForTheTextDrawnThereOnly) {
  const auto found = check([&](GameObject* canvas) {
    // A pale text hidden under a dark card, and a grey one drawn over the card in its place:
    // the grey one is at fault, the hidden one is not blamed for its glyphs.
    label(canvas, "Under", {100, 100, 880, 120}, "Hidden under the card", Color::white());
    placed(canvas, "Card", {50, 50, 980, 300})->AddComponent<Image>()->color = Color::rgba(40, 20, 60);
    label(canvas, "Over", {100, 100, 880, 120}, "Grey on the card", Color::rgba(70, 60, 80));
    // A panel still fading in over a text: it belongs to the screen behind.
    label(canvas, "Behind", {100, 600, 880, 120}, "Seen through a shade", Color::white());
    placed(canvas, "Shade", {0, 500, 1080, 400})->AddComponent<Image>()->color = Color{0, 0, 0, 0.3f};
  });
  auto on = [&](const std::string& path) {
    for (const auto& f : found)
      if (f.path == path) return true;
    return false;
  };
  EXPECT_TRUE(on("Canvas/Over")) << describe(found);
  EXPECT_FALSE(on("Canvas/Under")) << describe(found);
  EXPECT_FALSE(on("Canvas/Behind")) << describe(found);
}

TEST_F(ScreenCheckTest, AScrolledListMayRunPastTheEdgeButItsTextsMustStillFitAndRead) {
  const Color ink = Color::rgba(40, 20, 60);
  const auto found = check([&](GameObject* canvas) {
    GameObject* list = placed(canvas, "List", {0, 100, 1080, 200});
    list->AddComponent<ScrollRect>();
    label(list, "PartlyOut", {900, 0, 400, 100}, "Scrolled half out", ink)->alignment = Text::Align::Left;
    label(list, "Grey", {100, 0, 500, 100}, "Grey in the list", Color::rgba(200, 200, 200), 30);
    // A long figure shrinks into its box rather than running out of it.
    Text* figure = label(canvas, "Figure", {100, 600, 200, 80}, "2147483647", ink);
    figure->wrap = false;
    figure->shrinkToFit = true;
  });
  auto has = [&](const std::string& path, const std::string& problem) {
    for (const auto& f : found)
      if (f.path == path && f.problem.find(problem) != std::string::npos) return true;
    return false;
  };
  EXPECT_FALSE(has("Canvas/List/PartlyOut", "")) << describe(found);
  EXPECT_TRUE(has("Canvas/List/Grey", "contrast")) << describe(found);
  EXPECT_FALSE(has("Canvas/Figure", "")) << describe(found);
}

TEST(ContrastRatio, MatchesTheStandardFigures) {
  EXPECT_NEAR(contrastRatio(0, 0, 0, 1, 1, 1), 21.0, 1e-6);
  EXPECT_NEAR(contrastRatio(1, 1, 1, 1, 1, 1), 1.0, 1e-6);
  // #777777 on white is the usual 4.48:1 example.
  EXPECT_NEAR(contrastRatio(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1, 1, 1), 4.48, 0.01);
}

}  // namespace
