// An exception from any hook is reported once, names class, object and hook, disables the
// component that threw, and leaves the frame loop and every other component running.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/support/LogCapture.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Throws from the one place named by throwIn. The same string is the test's parameter and the text
// expected in the log after "exception in", so the spellings here must match what the engine
// reports.
class Thrower : public Behaviour<Thrower> {
 public:
  std::string throwIn;
  int updates = 0;
  void boomIf(const char* hook) {
    if (throwIn == hook) throw std::runtime_error("boom");
  }
  void Awake() override { boomIf("Awake"); }
  void OnEnable() override { boomIf("OnEnable"); }
  void Start() override {
    boomIf("Start");
    if (throwIn == "a routine step") StartCoroutine(Steps());
    // Due after 0.05 s, which is three steps of 1/60 s and so well inside the test's first six.
    if (throwIn == "a delayed call") Invoke([this] { boomIf("a delayed call"); }, 0.05f);
  }
  void Update() override {
    // Counted before the throw, so a component that wrongly kept updating would still show a
    // rising count.
    ++updates;
    boomIf("Update");
  }
  void LateUpdate() override { boomIf("LateUpdate"); }
  void OnDisable() override { boomIf("OnDisable"); }
  void OnDestroy() override { boomIf("OnDestroy"); }
  void Boom() { boomIf("action 'Thrower.Boom'"); }

 private:
  Routine Steps() {
    // Waits a frame first so that the exception comes from a resumed step, not from within Start.
    co_await NextFrame();
    boomIf("a routine step");
  }
};

// Makes Boom reachable under the name the button's "Thrower.Boom" action uses.
ENGINE_INSPECT(Thrower) { cls.op("Boom", &Thrower::Boom); }

// The bystander: its count must grow by one per frame whatever the Thrower does.
class Counter : public Behaviour<Counter> {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class FaultTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FaultTest, ExceptionIsReportedAndOnlyItsComponentStops) {
  std::string hook = GetParam();
  LogCapture log;
  World world;
  Thrower* thrower = nullptr;
  Counter* counter = nullptr;
  Button* button = nullptr;
  world.registerScene("S", [&](Scene&) {
    GameObject* obj = GameObject::Create("Obj");
    thrower = obj->AddComponent<Thrower>();
    // Set after AddComponent, so the Awake case relies on a scene's components waking only once
    // its builder has returned.
    thrower->throwIn = hook;
    counter = GameObject::Create("Other")->AddComponent<Counter>();
    button = GameObject::Create("Button")->AddComponent<Button>();
    button->onClick.add("Thrower.Boom", {}, thrower);
  });
  world.registerScene("T", [](Scene&) {});
  world.loadSceneNow("S");
  for (int i = 0; i < 6; ++i) world.step(1.0 / 60);
  // Switching the object off and on brings about OnDisable, and also shows that reactivation does
  // not enable a faulted component again.
  thrower->gameObject()->SetActive(false);
  thrower->gameObject()->SetActive(true);
  button->Press();
  // Taken once each trigger but OnDestroy has been pulled, so the next three frames run with the
  // fault already behind them.
  int before = counter->updates;
  for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
  EXPECT_EQ(counter->updates, before + 3) << "the other component stopped";
  bool disabled = !thrower->enabled();
  int throwerUpdates = thrower->updates;
  world.step(1.0 / 60);
  // In the OnDestroy case nothing has thrown yet, so the Thrower is rightly still enabled and
  // updating.
  if (hook != "OnDestroy") {
    EXPECT_TRUE(disabled) << "the faulted component is still enabled";
    EXPECT_EQ(thrower->updates, throwerUpdates) << "the faulted component still updates";
  }
  // Replacing the scene destroys the Thrower, so its state is read before this point and only the
  // log is checked afterwards.
  world.LoadScene("T");
  world.step(1.0 / 60);
  // Exactly one report over the whole run: an Update that threw on each frame would be counted
  // several times.
  EXPECT_EQ(log.countContaining("Thrower on 'Obj': exception in " + hook + ": boom"), 1)
      << (log.lines.empty() ? std::string("no log") : log.lines.back());
}

INSTANTIATE_TEST_SUITE_P(EveryHook, FaultTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                           "OnDestroy", "action 'Thrower.Boom'", "a routine step",
                                           "a delayed call"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // GoogleTest allows no spaces or punctuation in these names, so "action
                           // 'Thrower.Boom'" becomes "actionThrowerBoom".
                           std::string n;
                           for (const char* p = info.param; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

class Awaiter : public Behaviour<Awaiter> {
 public:
  std::vector<std::string> seen;
  void Start() override { StartCoroutine(Parent()); }

 private:
  Routine Child() {
    // Suspends once so that the parent is already waiting when the exception is thrown.
    co_await NextFrame();
    throw std::runtime_error("child failed");
  }
  Routine Parent() {
    try {
      co_await Child();
      seen.push_back("child finished");
    } catch (const std::exception& e) {
      seen.push_back(std::string("caught ") + e.what());
    }
    // Suspending again after the catch shows that the parent is still scheduled as usual.
    co_await NextFrame();
    seen.push_back("parent goes on");
  }
};

TEST(RoutineFaultTest, ChildExceptionResumesTheAwaitingParentWithIt) {
  LogCapture log;
  World world;
  Awaiter* a = GameObject::Create("A")->AddComponent<Awaiter>();
  for (int i = 0; i < 4; ++i) world.step(1.0 / 60);
  EXPECT_EQ(a->seen, (std::vector<std::string>{"caught child failed", "parent goes on"}));
  // An exception caught inside a routine is no fault: the component stays enabled and nothing is
  // logged.
  EXPECT_TRUE(a->enabled());
  EXPECT_EQ(log.countContaining("exception"), 0);
}

}  // namespace
