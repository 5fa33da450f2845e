/*
 * Builds small canvases, feeds pointer events through the shared Input object and checks which
 * click actions run and in what order. A test normally creates its objects inside load(), then
 * taps or queues down, move and up with frames between them. Two table tests build a separate
 * World for each case instead and have to connect the input to it themselves. Actions are observed
 * through plain counters or through a probe whose call list is static, so that list is emptied
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Inspector.h"
#include "engine/Overlays.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using uitest::makeBlocker;
using uitest::makeButton;
using uitest::makeCanvas;
using uitest::makeRect;

namespace {

/// Records the click actions that reach it.
class ClickProbe : public Behaviour<ClickProbe> {
 public:
  // Actions added without a target land on this instance: "ClickProbe.hit" with argument 3 is
  // expected as "main.hit(3)". An explicit target bypasses it.
  static inline ClassInstance<ClickProbe> instance;
  // Shared by all probes, so one list shows the order of calls across objects. The tag at the
  // front tells which probe was reached.
  static inline std::vector<std::string> calls;
  std::string tag = "main";
  void Awake() override {
    // Only a probe still tagged "main" registers itself. A second probe must get its other tag
    // before Awake runs, or it would replace the main one as the default target.
    if (tag == "main") instance = this;
  }
  void hit(int n) { calls.push_back(tag + ".hit(" + std::to_string(n) + ")"); }
  void say(const std::string& what, float v) { calls.push_back(tag + ".say(" + what + "," + valueToString(v) + ")"); }
};

// Makes the two methods reachable by name from an action string. A name left out here, such as
// "jump", is logged as an unknown operation when the click runs.
ENGINE_INSPECT(ClickProbe) {
  cls.op("hit", &ClickProbe::hit);
  cls.op("say", &ClickProbe::say);
}

/// An overlay that blocks or consumes as told and counts what it was offered.
class TestOverlay : public Overlay {
 public:
  bool blocks = false;
  bool consumes = false;
  int offered = 0;
  bool blocksInput() const override { return blocks; }
  // Counts the offer even when the event is not consumed. Returning true keeps the event from the
  // buttons below.
  bool handlePointer(PointerPhase, float, float) override {
    ++offered;
    return consumes;
  }
  void update(double) override {}
  void draw(SDL_Renderer*, const ScreenMapping&) override {}
};

class ButtonTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ClickProbe::calls.clear();
  }
  // Spans x 400 to 680 and y 800 to 920, so kInside is its exact centre and kOutside lies 280
  // below its bottom edge.
  const Rect kButton{400, 800, 280, 120};
  const Vec2 kInside{540, 860};
  const Vec2 kOutside{540, 1200};
};

TEST_F(ButtonTest, PressUnderABlockerReachesNothingUntilTheBlockerGoes) {
  int clicks = 0;
  GameObject* blocker = nullptr;
  load([&] {
    auto* canvas = makeCanvas();
    makeButton(canvas, "Button", kButton, &clicks);
    // Created after the button on the same canvas, so it lies on top and takes the press.
    blocker = makeBlocker(canvas, "Blocker");
  });
  tap(kInside);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Input::get().raycast(kInside), blocker->GetComponent<Image>());

  blocker->SetActive(false);
  tap(kInside);
  EXPECT_EQ(clicks, 1);
}

// Covers the ways a button can be switched off: its own flag, a group above it or on it, and the
// disabled component. Both the pointer path and a direct Press() must leave the counter at 0.
TEST_F(ButtonTest, ButtonsThatCannotBeUsedIgnoreClicks) {
  struct Case {
    const char* name;
    std::function<void(Button*)> disable;
  };
  const std::vector<Case> cases = {
      {"not interactable", [](Button* b) { b->interactable = false; }},
      {"group above not interactable",
       [](Button* b) { b->gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false; }},
      {"group on the button not interactable",
       [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
      {"button component disabled", [](Button* b) { b->setEnabled(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps one case's disabled state or added CanvasGroup from
    // leaking into the next. Input is shared, so it must be connected to this world before events
    // are queued.
    World w;
    connectInput(w);
    int clicks = 0;
    Button* button = nullptr;
    w.registerScene("S", [&](Scene&) {
      auto* panel = GameObject::Create("Panel", makeCanvas());
      panel->transform().stretch();
      button = makeButton(panel, "Button", kButton, &clicks);
    });
    w.loadSceneNow("S");
    w.step(1.0 / 60);
    // Applied after the first step, so the button has already been live when it is switched off.
    c.disable(button);
    Input::get().queuePointer(PointerPhase::Down, kInside);
    Input::get().queuePointer(PointerPhase::Up, kInside);
    w.step(1.0 / 60);
    // Press() skips hit testing, so this shows that the button itself checks whether it can be
    // used.
    button->Press();
    EXPECT_EQ(clicks, 0);
    // The unusable button still swallows the press: nothing below it clicks either.
    EXPECT_NE(Input::get().raycast(kInside), nullptr);
  }
}

TEST_F(ButtonTest, ClickRunsOnReleaseInsideTheButtonThatWasPressed) {
  struct Case {
    const char* name;
    std::vector<std::pair<PointerPhase, Vec2>> events;
    int clicks;
  };
  // The point in other is the centre of the second button, which spans x 100 to 300 and y 240 to
  // 360.
  const Vec2 in = kInside, out = kOutside, other{200, 300};
  const std::vector<Case> cases = {
      {"press and release inside", {{PointerPhase::Down, in}, {PointerPhase::Up, in}}, 1},
      {"release outside", {{PointerPhase::Down, in}, {PointerPhase::Move, out}, {PointerPhase::Up, out}}, 0},
      {"out and back in", {{PointerPhase::Down, in}, {PointerPhase::Move, out}, {PointerPhase::Move, in}, {PointerPhase::Up, in}}, 1},
      {"pressed outside, released inside", {{PointerPhase::Down, out}, {PointerPhase::Move, in}, {PointerPhase::Up, in}}, 0},
      {"released on another button", {{PointerPhase::Down, in}, {PointerPhase::Move, other}, {PointerPhase::Up, other}}, 0},
      {"press only", {{PointerPhase::Down, in}}, 0},
  };
  int clicks = 0, otherClicks = 0;
  load([&] {
    auto* canvas = makeCanvas();
    makeButton(canvas, "Button", kButton, &clicks);
    makeButton(canvas, "Other", {100, 240, 200, 120}, &otherClicks);
  });
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops pointer state held over from the previous case. A sequence such as "press only" ends
    // with the pointer still down, and a later release could otherwise be paired with it.
    Input::get().reset();
    clicks = otherClicks = 0;
    for (auto& [phase, pos] : c.events) {
      Input::get().queuePointer(phase, pos);
      // One frame per event, so each phase is handled by itself instead of as a batch.
      frame();
    }
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(otherClicks, 0);
  }
}

TEST_F(ButtonTest, ClickThatDestroysItsOwnPanelIsSafeAndTheRestOfTheActionsRun) {
  int after = 0;
  GameObject* panel = nullptr;
  load([&] {
    auto* canvas = makeCanvas();
    panel = GameObject::Create("Panel", canvas);
    panel->transform().stretch();
    Button* b = makeButton(panel, "Close", kButton, nullptr);
    // This action destroys the panel that owns the button, and with it the action list being run.
    // The next action must still run, which is why after is expected to be 1. The panel variable
    // is captured by reference and has to outlive the click.
    b->onClick.add("Panel.destroy", {}, std::function<void()>([this, &panel] { world.Destroy(panel); }));
    b->onClick.add("Test.after", {}, std::function<void()>([&] { ++after; }));
  });
  // Taken before the tap, so it can show that the object is gone: it turns false once the panel is
  // destroyed, while the raw pointer would keep its old value.
  Weak<GameObject> weakPanel = panel;
  tap(kInside);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(weakPanel);
  EXPECT_EQ(world.FindObject("Close"), nullptr);
  tap(kInside);
  EXPECT_EQ(after, 1);
}

TEST_F(ButtonTest, ClickThatHidesItsPanelMidPressSequenceIsSafe) {
  int clicks = 0;
  GameObject* panel = nullptr;
  load([&] {
    panel = GameObject::Create("Panel", makeCanvas());
    panel->transform().stretch();
    Button* b = makeButton(panel, "Hide", kButton, &clicks);
    b->onClick.add("Panel.hide", {}, std::function<void()>([&] { panel->SetActive(false); }));
  });
  // Two full taps queued in one frame: the second lands after the panel is gone.
  down(kInside);
  up(kInside);
  down(kInside);
  up(kInside);
  frame();
  // The first tap counts and hides the panel. The second finds no active button although its
  // events were queued before the hiding, so the total is 1 and not 2.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ButtonTest, NamedActionsRunInOrderThroughTheInspector) {
  ClickProbe* other = nullptr;
  Button* button = nullptr;
  load([&] {
    GameObject::Create("Main")->AddComponent<ClickProbe>();
    auto* holder = GameObject::Create("Holder");
    other = holder->AddComponent<ClickProbe>();
    other->tag = "other";
    auto* canvas = makeCanvas();
    button = makeButton(canvas, "Button", kButton, nullptr);
    button->onClick.add("ClickProbe.hit", {3});
    // The explicit target wins over the registered instance, giving "other.hit(4)" between two
    // calls to the main probe.
    button->onClick.add("ClickProbe.hit", {4}, other);
    button->onClick.add("ClickProbe.say", {"x", 0.5f});
    // The last three actions fail in different ways: unknown class, unknown operation, and an
    // argument that is no integer. Each is expected to log one line and leave the three valid
    // calls untouched.
    button->onClick.add("Nope.run");
    button->onClick.add("ClickProbe.jump");
    button->onClick.add("ClickProbe.hit", {"not a number"});
  });
  tap(kInside);
  EXPECT_EQ(ClickProbe::calls, (std::vector<std::string>{"main.hit(3)", "other.hit(4)", "main.say(x,0.5)"}));
  EXPECT_EQ(logged("'Nope.run' of Button 'Canvas/Button': no such class"), 1u);
  EXPECT_EQ(logged("ClickProbe has no operation jump"), 1u);
  EXPECT_EQ(logged("expected an integer"), 1u);

  // The console reads the button through the inspector.
  const ClassInfo* cls = Inspector::get().find("Button");
  ASSERT_NE(cls, nullptr);
  // Counts the stored actions, including the three that could not run.
  EXPECT_EQ(cls->field("onClick")->count(button), 6u);
  EXPECT_EQ(valueToString(*cls->field("interactable")->get(button)), "true");
  EXPECT_TRUE(button->onClick.contains("ClickProbe.say"));
}

TEST_F(ButtonTest, TargetOfACopiedButtonPointsIntoTheCopy) {
  GameObject* templ = nullptr;
  load([&] {
    auto* canvas = makeCanvas();
    templ = makeRect(canvas, "Item", kButton);
    templ->AddComponent<Image>();
    auto* probe = templ->AddComponent<ClickProbe>();
    probe->tag = "template";
    auto* b = templ->AddComponent<Button>();
    // The target names another component of the object; the action finds the probe beside it.
    b->onClick.add("ClickProbe.hit", {1}, templ->GetComponent<Image>());
    (void)probe;
  });
  GameObject* copy = world.Instantiate(templ, templ->parent());
  copy->GetComponent<ClickProbe>()->tag = "copy";
  // The copy has the same parent and rectangle as the template, so the template is hidden to leave
  // the copy as the only button under the pointer. Its probe keeps another tag, so a target still
  // pointing at the template would show up as "template.hit(1)".
  templ->SetActive(false);
  frame();
  tap(kInside);
  EXPECT_EQ(ClickProbe::calls, (std::vector<std::string>{"copy.hit(1)"}));
}

TEST_F(ButtonTest, OverlaysGetThePointerFirst) {
  int clicks = 0;
  load([&] { makeButton(makeCanvas(), "Button", kButton, &clicks); });
  TestOverlay overlay;
  // The overlay is a local registered by address, so it has to be removed before the test returns.
  addOverlay(&overlay);
  overlay.blocks = true;
  tap(kInside);
  EXPECT_EQ(clicks, 0);
  overlay.blocks = false;
  overlay.consumes = true;
  tap(kInside);
  EXPECT_EQ(clicks, 0);
  overlay.consumes = false;
  tap(kInside);
  EXPECT_EQ(clicks, 1);
  // An overlay that starts blocking in the middle of a press cancels the click.
  down(kInside);
  frame();
  // The press has already reached the button when blocking begins. The release must not complete
  // it, so the count stays at 1 from the earlier tap.
  overlay.blocks = true;
  up(kInside);
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(overlay.offered, 0);
  removeOverlay(&overlay);
}

TEST_F(ButtonTest, HitTestingIgnoresWhatIsNotDrawn) {
  struct Case {
    const char* name;
    std::function<void(GameObject* blockerCanvas, GameObject* blocker)> hide;
  };
  const std::vector<Case> cases = {
      {"blocker inactive", [](GameObject*, GameObject* b) { b->SetActive(false); }},
      {"its canvas disabled", [](GameObject* c, GameObject*) { c->GetComponent<Canvas>()->setEnabled(false); }},
      {"group alpha 0", [](GameObject*, GameObject* b) { b->AddComponent<CanvasGroup>()->alpha = 0; }},
      {"group passes raycasts", [](GameObject* c, GameObject*) { c->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"image disabled", [](GameObject*, GameObject* b) { b->GetComponent<Image>()->setEnabled(false); }},
      {"not a raycast target", [](GameObject*, GameObject* b) { b->GetComponent<Image>()->raycastTarget = false; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    connectInput(w);
    int clicks = 0;
    GameObject *top = nullptr, *blocker = nullptr;
    w.registerScene("S", [&](Scene&) {
      // The blocker's canvas comes first in the hierarchy but sorts above the button's.
      top = makeCanvas("Top", 5);
      blocker = makeBlocker(top, "Blocker");
      makeButton(makeCanvas("Bottom", 0), "Button", kButton, &clicks);
    });
    w.loadSceneNow("S");
    w.step(1.0 / 60);
    Input::get().queuePointer(PointerPhase::Down, kInside);
    Input::get().queuePointer(PointerPhase::Up, kInside);
    w.step(1.0 / 60);
    // Proves that the blocker really covers the button before it is hidden. Without this check a
    // case could pass with a blocker that never blocked anything.
    ASSERT_EQ(clicks, 0) << "the visible blocker must swallow the press";
    c.hide(top, blocker);
    Input::get().queuePointer(PointerPhase::Down, kInside);
    Input::get().queuePointer(PointerPhase::Up, kInside);
    w.step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ButtonTest, ImageInsideAButtonClicksTheButton) {
  int clicks = 0;
  load([&] {
    Button* b = makeButton(makeCanvas(), "Button", kButton, &clicks);
    auto* icon = GameObject::Create("Icon", b->gameObject());
    icon->transform().stretch();
    // The icon fills the button and is hit first. It has no Button of its own, so the click must
    // go to the one on its parent.
    icon->AddComponent<Image>();
  });
  tap(kInside);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
