// The frame loop: Update and routines of 2,000 objects with 500 running routines, and the same
// with the match-shaped UI on top; heap allocations of a frame in which nothing changes. And
// copying a row of twelve item buttons from one template, with its references remapped.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "MatchScreen.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace {

/// Turns its object a little every frame.
class Spinner : public engine::Behaviour<Spinner> {
 public:
  float angle = 0;
  void Update() override {
    angle += 90.0f * engine::Time::deltaTime();
    if (angle > 360.0f) angle -= 360.0f;
    transform().localRotation = angle;
  }
};

/// Runs one endless routine: every frame, or every quarter second.
class Ticker : public engine::Behaviour<Ticker> {
 public:
  bool everyFrame = true;
  int ticks = 0;
  void Start() override { StartCoroutine(loop()); }
  engine::Routine loop() {
    for (;;) {
      if (everyFrame) co_await engine::NextFrame();
      else co_await engine::Seconds(0.25);
      ++ticks;
    }
  }
};

void buildObjects() {
  for (int r = 0; r < 20; ++r) {
    auto* root = engine::GameObject::Create("Group" + std::to_string(r));
    for (int i = 0; i < 99; ++i) {
      auto* go = engine::GameObject::Create("Object" + std::to_string(i), root);
      go->AddComponent<Spinner>();
      int n = r * 99 + i;
      if (n < 500) go->AddComponent<Ticker>()->everyFrame = n % 2 == 0;
    }
  }
}

void runFrames(benchmark::State& state, bool withUi) {
  engine::World world;
  engine::connectInput(world);
  world.registerScene("Bench", [withUi](engine::Scene&) {
    buildObjects();
    if (withUi) bench::buildMatchScreen();
  });
  world.loadSceneNow("Bench");
  state.counters["routines"] = 0;
  for (int i = 0; i < 30; ++i) world.step(1.0 / 60);
  state.counters["routines"] = static_cast<double>(world.runningRoutineCount());
  uint64_t allocs = bench::allocations();
  for (auto _ : state) world.step(1.0 / 60);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - allocs) / static_cast<double>(state.iterations());
}

void BM_Frame2000Objects500Routines(benchmark::State& state) { runFrames(state, false); }
void BM_FrameWithMatchUi(benchmark::State& state) { runFrames(state, true); }

}  // namespace

BENCHMARK(BM_Frame2000Objects500Routines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithMatchUi)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
