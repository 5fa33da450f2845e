// The make-up routines of the face area: which kinds start, their fade steps and timing, and
// the blocker over the lists while one runs.
#include "freemode/dropArea.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

// Runs the face area's make-up routines in game time and samples the layers' alpha on the way.
// Settings name the chosen kind and its number, and either onDragEnded or a tool dropped over the
// face starts the routine. While it runs, busy() holds and the lock object is shown; afterwards
// the layer is opaque. The checks depend on elapsed seconds, so each wait continues from the one
// before it.
class DropAreaTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Face", [this] {
      GameObject* ui = kit::screen("Canvas");
      GameObject* face = GameObject::Create("Face", ui);
      face->AddComponent<engine::Animator>();
      area = face->AddComponent<dropArea>();
      auto layer = [&](const char* n) { return GameObject::Create(n, face)->AddComponent<engine::Image>(); };
      area->lipsticks = layer("Lipstick");
      area->foundation = layer("Foundation");
      area->blush = layer("Blush");
      area->eyeBrows = layer("Brows");
      area->eyeBrowsDefault = layer("OwnBrows");
      // Foundation has a single picture because its shades differ by tint, while blush and brows
      // pick from a list.
      area->foundationSprite = "models/model0/face";
      area->blushSprite = {"items/blush/00"};
      area->eyeBrowsSprite = {"items/eyebrows/00"};
      area->lipsticks->sprite = "items/lipstick/00";
      area->buttonLock2 = GameObject::Create("Lock", ui);
      // The lock starts hidden, so finding it active later is the routine's work.
      area->buttonLock2->SetActive(false);
    });
  }
  // Both settings must be written before onDragEnded, which takes no arguments and has to find the
  // kind and number there.
  void pick(const char* kind, const char* key, int number) {
    settings.SetString("selectedObject", kind);
    settings.SetInt(key, number);
    area->onDragEnded();
  }
  bool animatorOn() const { return area->gameObject()->GetComponent<engine::Animator>()->enabled(); }
  dropArea* area = nullptr;
};

TEST_F(DropAreaTest, LipstickNumbersOutsideOneToTwelveStartNothing) {
  pick("lipstick", "lipstick", 13);
  EXPECT_FALSE(area->busy());
  pick("lipstick", "lipstick", 7);
  EXPECT_TRUE(area->busy());
  EXPECT_TRUE(area->buttonLock2->activeSelf());
  EXPECT_FLOAT_EQ(area->lipsticks->color.a, 0.0f);
  // The extra 0.05 s keeps frame rounding from deciding whether the change due at one second has
  // landed.
  seconds(1.05);
  EXPECT_NEAR(area->lipsticks->color.a, 0.4f, 1e-5);
  seconds(3.0);
  EXPECT_FALSE(area->busy());
  EXPECT_FLOAT_EQ(area->lipsticks->color.a, 1.0f);
  EXPECT_FALSE(area->buttonLock2->activeSelf());
  EXPECT_FALSE(animatorOn());
}

TEST_F(DropAreaTest, FoundationShadeTwoFadesOverSixPointSixSecondsWithItsTint) {
  engine::Color tint;
  struct Case { int number; bool ok; float g; };
  // For a refused number the && stops before the tint is compared, so the 0 in those rows is only
  // filler. Shade 2 expects green 0.8823529, which is 225/255.
  for (Case c : {Case{1, true, 1.0f}, Case{2, true, 0.8823529f}, Case{3, true, 0.9137255f}, Case{0, false, 0},
                 Case{4, false, 0}})
    EXPECT_EQ(dropArea::foundationTint(c.number, tint) && std::abs(tint.g - c.g) < 1e-6f, c.ok) << c.number;
  pick("foundation", "foundation", 2);
  EXPECT_EQ(area->foundation->sprite, "models/model0/face");
  EXPECT_NEAR(area->foundation->color.b, 0.9098039f, 1e-6);
  // 6.5 s and then 6.7 s bracket the expected end at 6.6 s without depending on an exact frame.
  seconds(6.5);
  EXPECT_TRUE(area->busy());
  seconds(0.2);
  EXPECT_FALSE(area->busy());
  EXPECT_FLOAT_EQ(area->foundation->color.a, 1.0f);
}

TEST_F(DropAreaTest, BlushStartsAtThirtyPercentAndBrowsCrossFade) {
  pick("blush", "blush", 1);
  EXPECT_FLOAT_EQ(area->blush->color.a, 0.3f);
  seconds(4.2);
  EXPECT_FALSE(area->busy());
  pick("eyeBrows", "eyeBrows", 1);
  EXPECT_FLOAT_EQ(area->eyeBrowsDefault->color.a, 1.0f);
  // By 1.05 s the model's own brows have dropped from 1.0 to 0.7; by 3.15 s they are gone and the
  // new ones are opaque.
  seconds(1.05);
  EXPECT_NEAR(area->eyeBrowsDefault->color.a, 0.7f, 1e-5);
  seconds(2.1);
  EXPECT_FLOAT_EQ(area->eyeBrowsDefault->color.a, 0.0f);
  EXPECT_FLOAT_EQ(area->eyeBrows->color.a, 1.0f);
}

TEST_F(DropAreaTest, AToolLetGoOverTheFaceStartsTheRoutineAndElsewhereNothing) {
  engine::Transform& face = area->gameObject()->transform();
  // The face is 200 wide and the tool 50, so an offset of 400 keeps them apart and (30, -20) makes
  // them overlap. The settings stay the same for both drops, which leaves position as the only
  // difference.
  face.setRect({0.5f, 0.5f}, {0, 0}, {200, 200});
  GameObject* tool = GameObject::Create("Tool", area->gameObject()->parent());
  tool->transform().setRect({0.5f, 0.5f}, {400, 0}, {50, 50});
  settings.SetString("selectedObject", "blush");
  settings.SetInt("blush", 1);
  dropArea::dropTool(tool->AddComponent<engine::Image>());
  EXPECT_FALSE(area->busy());
  tool->transform().anchoredPosition = {30, -20};
  dropArea::dropTool(tool->GetComponent<engine::Image>());
  EXPECT_TRUE(area->busy());
}

TEST_F(DropAreaTest, AnUnknownKindSwitchesTheFaceAnimatorOff) {
  pick("glitter", "glitter", 1);
  EXPECT_FALSE(area->busy());
  EXPECT_FALSE(animatorOn());
  EXPECT_EQ(area->Object, "glitter");
}

}  // namespace
}  // namespace velmora::freemode
