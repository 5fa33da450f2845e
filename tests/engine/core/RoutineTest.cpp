/*
 * Checks on which frame a suspended routine continues, and what stops it. Runner's routines record
 * the world's frame count or raise a tick counter at the points they reach; a test starts them on
 * the fixture's runner, steps the world in frames of 1/60 s and compares the numbers with the
 * frame it started on. Many tests step further than the wait needs, so a late or repeated
 * resumption would show. Stopping is covered by handle, by deactivation and by destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Runner : public Behaviour<Runner> {
 public:
  std::vector<uint64_t> frames;
  int ticks = 0;
  Routine waitGame(double s) {
    co_await Seconds(s);
    frames.push_back(World::current().frameCount());
  }
  Routine waitReal(double s) {
    co_await RealSeconds(s);
    frames.push_back(World::current().frameCount());
  }
  // Records once, after the last wait, so the entry measures the total and not the single waits.
  Routine chain(int n, double s) {
    for (int i = 0; i < n; ++i) co_await Seconds(s);
    frames.push_back(World::current().frameCount());
  }
  // The tick comes before the wait, so the first one falls inside StartCoroutine and not a frame
  // later.
  Routine forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine inner() {
    // The hundreds mark which step wrote the entry, so one number checks both order and frame:
    // started at frame 1, this gives 101.
    frames.push_back(100 + World::current().frameCount());
    co_await Seconds(0.05);
    frames.push_back(200 + World::current().frameCount());
  }
  Routine outer() {
    co_await inner();
    frames.push_back(300 + World::current().frameCount());
    co_await NextFrame();
    frames.push_back(400 + World::current().frameCount());
  }
  Routine selfStopping() {
    ++ticks;
    gameObject()->SetActive(false);
    ++ticks;  // still runs: the frame dies at the next suspension, not under our feet
    co_await NextFrame();
    ++ticks;
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.registerScene("S", [this](Scene&) { runner = GameObject::Create("runner")->AddComponent<Runner>(); });
    world.loadSceneNow("S");
    world.step(1.0 / 60);  // frame 1: Start
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60);
  }
  World world;
  Runner* runner = nullptr;
};

struct TimingCase {
  const char* name;
  float timeScale;
  bool real;
  double seconds;
  int expectedFrames;  // frames after the one that started it; -1: never within 600 frames
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrameForGameAndRealTimeUnderTimeScale) {
  // The frame counts follow from the time each frame adds. At scale 1 that is 1/60 s, so 0.1 s
  // takes 6 frames; at scale 0.5 it is 1/120 s of game time, so the same wait takes 12. Real waits
  // ignore the scale.
  const TimingCase cases[] = {
      {"game 0.1 s at scale 1", 1.0f, false, 0.1, 6},
      {"game 0.1 s at scale 0.5", 0.5f, false, 0.1, 12},
      {"game 0.1 s at scale 0", 0.0f, false, 0.1, -1},
      {"real 0.1 s at scale 0.5", 0.5f, true, 0.1, 6},
      {"real 0.1 s at scale 0", 0.0f, true, 0.1, 6},
      {"game 1 s at scale 1", 1.0f, false, 1.0, 60},
      {"game 0 s waits one frame", 1.0f, false, 0.0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // World and runner are shared by all cases, so the record is emptied and the start frame read
    // afresh for each.
    runner->frames.clear();
    world.setTimeScale(c.timeScale);
    uint64_t startFrame = world.frameCount();
    runner->StartCoroutine(c.real ? runner->waitReal(c.seconds) : runner->waitGame(c.seconds));
    run(600);
    if (c.expectedFrames < 0) {
      EXPECT_TRUE(runner->frames.empty());
      // This wait is still pending. Left alone, it would resume once the next case raises the time
      // scale and add a second entry there.
      runner->StopAllCoroutines();
    } else {
      ASSERT_EQ(runner->frames.size(), 1u);
      EXPECT_EQ(runner->frames[0] - startFrame, static_cast<uint64_t>(c.expectedFrames));
    }
  }
}

TEST_F(RoutineTest, ChainOfShortWaitsKeepsItsAuthoredTotal) {
  // 70 waits of 0.1 s are 7 s = 420 frames, even though single waits are rounded to frames.
  uint64_t start = world.frameCount();
  runner->StartCoroutine(runner->chain(70, 0.1));
  run(500);
  ASSERT_EQ(runner->frames.size(), 1u);
  EXPECT_EQ(runner->frames[0] - start, 420u);
  // 0.04 s is 2.4 frames: 25 waits are exactly one second, not 25 x 3 frames.
  runner->frames.clear();
  start = world.frameCount();
  // The lateness of one wait has to come off the next. The first three are due after 2.4, 4.8 and
  // 7.2 frames and resume on frames 3, 5 and 8; the 25th is due at exactly 60.
  runner->StartCoroutine(runner->chain(25, 0.04));
  run(200);
  ASSERT_EQ(runner->frames.size(), 1u);
  EXPECT_EQ(runner->frames[0] - start, 60u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInlineAndItsCallerContinuesWhenItEnds) {
  uint64_t f = world.frameCount();
  runner->StartCoroutine(runner->outer());
  run(10);
  ASSERT_EQ(runner->frames.size(), 4u);
  EXPECT_EQ(runner->frames[0], 100 + f);      // synchronously, in the starting frame
  EXPECT_EQ(runner->frames[1], 200 + f + 3);  // 0.05 s = 3 frames later
  EXPECT_EQ(runner->frames[2], 300 + f + 3);  // the caller continues in the same frame
  EXPECT_EQ(runner->frames[3], 400 + f + 4);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotRestartThem) {
  runner->StartCoroutine(runner->forever());
  run(5);
  int before = runner->ticks;
  EXPECT_EQ(before, 6);  // first tick synchronous, then one per frame
  runner->gameObject()->SetActive(false);
  // The routine is gone as soon as the object is switched off, before any further step.
  EXPECT_EQ(world.runningRoutineCount(), 0u);
  run(3);
  runner->gameObject()->SetActive(true);
  run(3);
  EXPECT_EQ(runner->ticks, before);
}

TEST_F(RoutineTest, StopByHandleStopsOnlyThatRoutine) {
  RoutineHandle a = runner->StartCoroutine(runner->forever());
  runner->StartCoroutine(runner->waitGame(0.1));
  runner->StopCoroutine(a);
  run(10);
  // This one tick happened inside StartCoroutine, before the stop.
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_EQ(runner->frames.size(), 1u);
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnObjectFinishesItsStepSafely) {
  runner->StartCoroutine(runner->selfStopping());
  // Both ticks fall inside StartCoroutine; the third would need a resumption, which never comes.
  EXPECT_EQ(runner->ticks, 2);
  run(3);
  EXPECT_EQ(runner->ticks, 2);
  EXPECT_EQ(world.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndDelayedCalls) {
  int calls = 0;
  runner->StartCoroutine(runner->forever());
  // Due after 3 frames, so the 10 stepped below would be ample for it to run.
  runner->Invoke([&] { ++calls; }, 0.05f);
  Destroy(runner->gameObject());
  run(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, InvokeRunsAfterItsDelayInGameTime) {
  std::vector<uint64_t> at;
  uint64_t start = world.frameCount();
  runner->Invoke([&] { at.push_back(world.frameCount()); }, 0.5f);
  // The delay is 30 frames; the extra 10 would reveal a second call.
  run(40);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0] - start, 30u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  runner->gameObject()->SetActive(false);
  RoutineHandle h = runner->StartCoroutine(runner->forever());
  EXPECT_FALSE(h);
  // Even the first, synchronous tick is missing: the body was not entered at all.
  EXPECT_EQ(runner->ticks, 0);
}

}  // namespace
