/*
 * Tests the animator on a small object tree, together with the controller parser and the easing
 * curves beneath it. A test loads the scene with a controller, calls Play, steps the world by
 * fixed frames and reads the pose back from the objects. Play applies the first pose at once, and
 * later frames advance it by scaled game time until the state ends or wraps. Faulty controllers
 * and missing targets must be logged without stopping the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

/// A canvas with an animated panel: Root(Animator) / Panel(CanvasGroup) / {Title, Badge, Icon(Image)}.
class AnimatorTest : public ::testing::Test {
 protected:
  // Clearing the library keeps controllers loaded by one test from serving the next. The builder
  // runs when the scene is loaded, not here, so it picks up the controllerPath that load has just
  // set, and the object pointers stay null until then.
  void SetUp() override {
    AnimationLibrary::get().clear();
    world.registerScene("Anim", [this](Scene&) {
      root = GameObject::Create("Root");
      animator = root->AddComponent<Animator>();
      animator->controller = controllerPath;
      panel = GameObject::Create("Panel", root);
      group = panel->AddComponent<CanvasGroup>();
      title = GameObject::Create("Title", panel);
      badge = GameObject::Create("Badge", panel);
      icon = GameObject::Create("Icon", panel);
      image = icon->AddComponent<Image>();
    });
  }
  // The path has to be stored before the scene is loaded, because the builder copies it into the
  // new animator.
  void load(const std::string& controller = "test/panel") {
    controllerPath = controller;
    ASSERT_TRUE(world.loadSceneNow("Anim"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  Vec2 titlePos() const { return title->transform().anchoredPosition; }

  World world;
  std::string controllerPath;
  GameObject *root = nullptr, *panel = nullptr, *title = nullptr, *badge = nullptr, *icon = nullptr;
  Animator* animator = nullptr;
  CanvasGroup* group = nullptr;
  Image* image = nullptr;
};

TEST_F(AnimatorTest, PlayedAtItsEndShowsTheEndPoseAtOnce) {
  load();
  animator->Play("Show", 0, 1);
  // No frame has run: the pose is applied inside Play.
  EXPECT_EQ(titlePos(), Vec2(0, 0));
  EXPECT_EQ(title->transform().localScale, Vec2(1, 1));
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(animator->currentState(), "Show");
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  frames(10);
  EXPECT_EQ(titlePos(), Vec2(0, 0));
}

TEST_F(AnimatorTest, PlayedFromTheStartEasesToTheEndPoseAfterItsLength) {
  load();
  animator->Play("Show");
  EXPECT_EQ(titlePos(), Vec2(0, 100));
  EXPECT_EQ(title->transform().localScale, Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(animator->isPlaying());

  // Fifteen frames are 0.25 s of a 0.5 s state. The linear alpha is then 0.5, while outCubic has
  // covered 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way, leaving 12.5 of the starting 100.
  frames(15);  // half way: alpha is linear, the position follows its key's outCubic
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  EXPECT_NEAR(titlePos().y, 100 * (1 - applyEase(Ease::OutCubic, 0.5f)), 1e-2);
  EXPECT_NEAR(titlePos().y, 12.5f, 1e-2);

  // This makes 29 frames in total, one short of the end, so the state must still be playing and
  // the title not yet at rest.
  frames(14);
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_GT(titlePos().y, 0.0f);
  frames(1);  // frame 30: exactly 0.5 s
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(titlePos(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);

  // Once finished it no longer writes: the game may move the object itself.
  title->transform().anchoredPosition = {3, 4};
  frames(5);
  EXPECT_EQ(titlePos(), Vec2(3, 4));
}

// At half speed 30 frames bring 0.25 s of game time, half of the 0.5 s state. At scale 0 the
// frames go on but the animation stands still, and it still counts as playing.
TEST_F(AnimatorTest, AdvancesWithScaledGameTime) {
  load();
  world.setTimeScale(0.5f);
  animator->Play("Show");
  frames(30);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);
  EXPECT_TRUE(animator->isPlaying());
  world.setTimeScale(0);
  frames(30);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, LoopingStateWraps) {
  load();
  animator->Play("Pulse");
  // Seventy-five frames are 1.25 s; one full second is taken off by the wrap, which leaves a
  // quarter of the loop and a rotation of 90 degrees.
  frames(75);  // 1.25 s into a 1 s loop
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
  EXPECT_NEAR(title->transform().localRotation, 90.0f, 0.2f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndResumesWhenEnabled) {
  load();
  animator->Play("Show");
  frames(6);
  // The 60 frames spent disabled are longer than the whole state, so time that leaked in would end
  // it. With 6 frames played before and 24 after, it must finish at exactly 30.
  animator->setEnabled(false);
  const Vec2 held = titlePos();
  const float heldTime = animator->normalizedTime();
  frames(60);
  EXPECT_EQ(titlePos(), held);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), heldTime);
  EXPECT_TRUE(animator->isPlaying());

  animator->setEnabled(true);
  frames(24);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(titlePos(), Vec2(0, 0));
}

TEST_F(AnimatorTest, ActiveAndSpriteTracksStepAtTheirKeys) {
  load();
  animator->Play("Blink");
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(image->sprite, "ui/star_empty");
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));  // three components: alpha 1

  // Stepped values hold until their key is reached and are not blended. Eleven frames stop just
  // short of the key at 0.2 s, and the twelfth reaches it.
  frames(11);  // 0.183 s
  EXPECT_FALSE(badge->activeSelf());
  frames(1);  // 0.2 s
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(image->sprite, "ui/star_empty");
  frames(6);  // 0.3 s
  EXPECT_EQ(image->sprite, "ui/star_full");
  frames(12);
  EXPECT_EQ(image->color, (Color{0, 0, 1, 0.5f}));

  // Played from its end again, the stepped values are those of the last keys at once.
  badge->SetActive(false);
  // Both values are spoiled first, so the checks below can succeed only if Play writes them again.
  image->sprite = "x";
  animator->Play("Blink", 0, 1);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(image->sprite, "ui/star_full");
}

// First reads the track directly: from 1 to 0.25 the midpoint is 0.625, and the state takes its
// length from the last key because none is given. Then it plays the same data on an Icon without
// its own CanvasGroup; the alpha must go to the image's colour and not to the group on its parent
// Panel.
TEST_F(AnimatorTest, AlphaGoesToTheGraphicWhenTheTargetHasNoCanvasGroup) {
  load();
  std::string err;
  auto parsed = AnimationController::parse(
      R"({"states": {"Fade": {"tracks": [{"path": "Panel/Icon", "property": "alpha",
          "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0.25}]}]}}})",
      "inline", err);
  ASSERT_TRUE(parsed) << err;
  EXPECT_FLOAT_EQ(parsed->find("Fade")->length, 1.0f);  // length from the last key
  EXPECT_FLOAT_EQ(parsed->find("Fade")->tracks[0].sample(1)[0], 0.25f);
  EXPECT_FLOAT_EQ(parsed->find("Fade")->tracks[0].sample(0.5f)[0], 0.625f);

  // Through a file, an Image target without a CanvasGroup takes the alpha on its colour.
  const std::string dir = ::testing::TempDir();
  const std::string file = dir + "/fade_ctl.json";
  {
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(R"({"states": {"Fade": {"tracks": [{"path": "Panel/Icon", "property": "alpha",
                  "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0.25}]}]}}})",
               f);
    std::fclose(f);
  }
  // The controller is a file path here instead of a library name, and it is changed after the
  // scene was loaded. Play must use the new one.
  animator->controller = file;
  animator->Play("Fade", 0, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

// A game may ask for a missing state again and again, so the second Play must not add a second log
// line.
TEST_F(AnimatorTest, UnknownStateIsReportedOnceAndPlaysNothing) {
  LogCapture log;
  load();
  animator->Play("Nope");
  animator->Play("Nope");
  EXPECT_EQ(log.countContaining("controller 'test/panel' has no state 'Nope'"), 1);
  EXPECT_EQ(animator->currentState(), "");
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(titlePos(), Vec2(0, 0));
}

// The same state also moves the title to 7,7, which shows that its other track still runs when one
// target is not found.
TEST_F(AnimatorTest, MissingTargetSkipsOnlyItsTrack) {
  LogCapture log;
  load();
  animator->Play("Missing");
  EXPECT_EQ(titlePos(), Vec2(7, 7));
  EXPECT_EQ(log.countContaining("no object 'Panel/Nowhere'"), 1);
}

TEST_F(AnimatorTest, MalformedControllerNamesFileAndPathAndPlaysNothing) {
  struct Case {
    const char* controller;
    const char* message;
  };
  const Case cases[] = {
      {"test/broken_value", "broken_value.json: states.Show.tracks[0].keys[1].v: expected [x, y], got an array of 1"},
      {"test/broken_syntax", "broken_syntax.json: not valid JSON: parse error at line 6"},
      {"test/does_not_exist", "no controller file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    LogCapture log;
    // The fault must be logged afresh for each row, once for two calls of Play, so both the
    // library and the captured log start empty. The capture is set up before loading so that a
    // message logged then is not missed.
    AnimationLibrary::get().clear();
    load(c.controller);
    animator->Play("Show");
    animator->Play("Show");
    EXPECT_EQ(log.countContaining(c.message), 1) << (log.lines.empty() ? "(no log)" : log.lines.front());
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_EQ(titlePos(), Vec2(0, 0));
    frames(2);
  }
}

TEST(AnimationControllerParse, FaultsNameTheirJsonPath) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each document has a single fault, and the message leads to it by file, state, track and key.
  // Indexes count from 0, so keys[1] is the second key, the one whose time 0.2 falls behind 0.5.
  const Case cases[] = {
      {R"([1, 2])", "c.json: (top level): expected an object"},
      {R"({"state": {}})", "c.json: states: expected an object of named states"},
      {R"({"states": {"A": {"tracks": [{"property": "size", "keys": [{"t": 0, "v": 1}]}]}}})",
       "c.json: states.A.tracks[0].property: unknown property 'size'"},
      {R"({"states": {"A": {"tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 1, "ease": "wobble"}]}]}}})",
       "c.json: states.A.tracks[0].keys[0].ease: unknown easing 'wobble'"},
      {R"({"states": {"A": {"tracks": [{"property": "alpha", "keys": [{"t": 0.5, "v": 1}, {"t": 0.2, "v": 0}]}]}}})",
       "c.json: states.A.tracks[0].keys[1].t: key time 0.2 comes before"},
      {R"({"states": {"A": {"tracks": [{"property": "color", "keys": [{"t": 0, "v": [1, 0]}]}]}}})",
       "c.json: states.A.tracks[0].keys[0].v: expected [r, g, b] or [r, g, b, a]"},
      {R"({"states": {"A": {"tracks": [{"property": "active", "keys": [{"t": 0, "v": "yes"}]}]}}})",
       "c.json: states.A.tracks[0].keys[0].v: expected true or false, got a string"},
      {R"({"states": {"A": {"tracks": [{"property": "position", "keys": [{"v": [0, 0]}]}]}}})",
       "c.json: states.A.tracks[0].keys[0]: missing \"t\""},
      {R"({"states": {"A": {"loop": true, "tracks": []}}})", "c.json: states.A.length: a looping state needs a length"},
      {R"({"default": "B", "states": {"A": {"tracks": []}}})", "c.json: default: no state named 'B'"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(AnimationController::parse(c.json, "c.json", err), nullptr) << c.json;
    // Searching backwards from position 0 can match only at the very start, so this tests that err
    // begins with the message. Text after it is not checked.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << "got: " << err;
  }
}

TEST(Easing, CurvesMatchTheirDefinitions) {
  struct Case {
    const char* name;
    float at25, at50;
  };
  // Reference values worked out by hand from each curve's formula.
  const Case cases[] = {
      {"linear", 0.25f, 0.5f},        {"inQuad", 0.0625f, 0.25f},         {"outQuad", 0.4375f, 0.75f},
      {"inOutQuad", 0.125f, 0.5f},    {"inCubic", 0.015625f, 0.125f},     {"outCubic", 0.578125f, 0.875f},
      {"inOutCubic", 0.0625f, 0.5f},  {"outBack", 0.8174097f, 1.0876975f},  {"outElastic", 0.9116117f, 1.015625f},
      {"step", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ease = easeNamed(c.name);
    ASSERT_TRUE(ease);
    EXPECT_EQ(easeName(*ease), c.name);
    EXPECT_NEAR(applyEase(*ease, 0), 0.0f, 1e-6);
    EXPECT_NEAR(applyEase(*ease, 1), 1.0f, 1e-6);
    EXPECT_NEAR(applyEase(*ease, 0.25f), c.at25, 1e-4);
    EXPECT_NEAR(applyEase(*ease, 0.5f), c.at50, 1e-4);
  }
  // Easing names are matched by case: outCubic is known, OutCubic is not.
  EXPECT_FALSE(easeNamed("OutCubic"));
}

// A controller with a default state starts it on activation, without a call to Play. Switching the
// object off and on starts it over from its first pose, unless Play was called in between, in
// which case that choice wins over the default.
TEST_F(AnimatorTest, DefaultStatePlaysOnActivationUnlessToldOtherwise) {
  load("test/default_state");
  EXPECT_EQ(animator->currentState(), "Idle");
  frames(30);
  EXPECT_NEAR(root->transform().anchoredPosition.x, 50.0f, 0.01f);

  // Re-activation starts the default state over.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(root->transform().anchoredPosition, Vec2(0, 0));

  // Told what to play while inactive, it keeps that.
  root->SetActive(false);
  animator->Play("Away");
  root->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Away");
  EXPECT_EQ(root->transform().anchoredPosition, Vec2(500, 500));
}

TEST_F(AnimatorTest, InspectorPlaysAndSwitchesEnabled) {
  load();
  const ClassInfo* info = Inspector::get().find("Animator");
  ASSERT_TRUE(info);
  std::string err;
  // Play is registered with more than one number of arguments, so the lookup needs the count as
  // well as the name. Three arguments give the end pose at once; one starts from the beginning.
  const OperationInfo* play3 = info->operation("Play", 3);
  ASSERT_TRUE(play3 && play3->arity == 3);
  ASSERT_TRUE(play3->invoke(animator, {Value(std::string("Show")), Value(0), Value(1.0f)}, err)) << err;
  EXPECT_EQ(titlePos(), Vec2(0, 0));
  const OperationInfo* play1 = info->operation("Play", 1);
  ASSERT_TRUE(play1 && play1->arity == 1);
  ASSERT_TRUE(play1->invoke(animator, {Value(std::string("Show"))}, err)) << err;
  EXPECT_EQ(titlePos(), Vec2(0, 100));

  const FieldInfo* enabled = info->field("enabled");
  ASSERT_TRUE(enabled && enabled->set);
  ASSERT_TRUE(enabled->set(animator, Value(false), err)) << err;
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(valueToString(*enabled->get(animator)), "false");
  EXPECT_EQ(valueToString(*info->field("currentState")->get(animator)), "Show");
}

// The original is half way through Show when it is copied, but the copy must start with no state.
// Track paths are resolved below the animator's own object, so playing the copy moves the copied
// title and leaves the first one where it was.
TEST_F(AnimatorTest, CopiesAnimateTheirOwnTree) {
  load();
  animator->Play("Show", 0, 0.5f);
  GameObject* copy = world.Instantiate(root);
  auto* copyAnimator = copy->GetComponent<Animator>();
  ASSERT_TRUE(copyAnimator);
  EXPECT_EQ(copyAnimator->currentState(), "");
  const Vec2 before = titlePos();
  copyAnimator->Play("Show");
  EXPECT_EQ(copy->Find("Panel/Title")->transform().anchoredPosition, Vec2(0, 100));
  EXPECT_EQ(titlePos(), before);
}

}  // namespace
