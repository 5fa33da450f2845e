// The free mode's game scene: the time from a load request to its first drawn frame with the
// sprite cache warm, and a frame while a make-up tool is dragged across the face (540 x 960 on
// the accelerated renderer of a window, under Xvfb without a display).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Input.h"
#include "GameRig.h"
#include "freemode/DragAndDrop.h"
#include "freemode/GameManager.h"
#include "freemode/listSubCategoryManager.h"
#include "scenes/FreeBuild.h"

namespace {

/// The free build in the rig's window.
struct Rig : GameRig {
  Rig() : GameRig(velmora::registerFreeScenes) {}
};

bool ready(Rig& rig, benchmark::State& state) {
  if (rig.renderer) return true;
  state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
  return false;
}

/// From the request to load the game scene to its first presented frame: the end-of-frame load
/// of the frame that asked, then the frame that starts the scene and draws it. The cache is warm:
/// the scene was shown once before.
void BM_FreeGameFirstFrameWarm(benchmark::State& state) {
  Rig rig;
  if (!ready(rig, state)) return;
  rig.settings.SetString("PlayerName", "Bench");
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("Game");
  for (int i = 0; i < 5; ++i) rig.frame();
  for (auto _ : state) {
    state.PauseTiming();
    rig.world.loadSceneNow("MainMenu");
    rig.frame();
    state.ResumeTiming();
    rig.world.LoadScene(2);
    rig.frame();
    rig.frame();
  }
}

/// A frame of the game scene on the make-up panel while the lipstick follows the pointer.
void BM_FreeDragMakeupToolFrame(benchmark::State& state) {
  Rig rig;
  if (!ready(rig, state)) return;
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("Game");
  for (int i = 0; i < 3; ++i) rig.frame();
  velmora::freemode::GameManager::instance->showMakeupItems();
  auto* lists = velmora::freemode::listSubCategoryManager::instance.get();
  engine::GameObject* tool = lists->lipstickDrag->child(0);
  tool->SetActive(true);
  auto* drag = tool->GetComponent<velmora::freemode::DragAndDrop>();
  for (int i = 0; i < 60; ++i) rig.frame();
  drag->isDragging = true;
  float x = 400;
  for (auto _ : state) {
    x = x > 700 ? 400 : x + 3;
    drag->follow({x, 600});
    rig.frame();
  }
}

/// The drag step alone: one move of the tool towards the pointer.
void BM_FreeDragMakeupToolStep(benchmark::State& state) {
  Rig rig;
  if (!ready(rig, state)) return;
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("Game");
  rig.frame();
  velmora::freemode::GameManager::instance->showMakeupItems();
  engine::GameObject* tool = velmora::freemode::listSubCategoryManager::instance->lipstickDrag->child(0);
  tool->SetActive(true);
  auto* drag = tool->GetComponent<velmora::freemode::DragAndDrop>();
  float x = 400;
  for (auto _ : state) {
    x = x > 700 ? 400 : x + 3;
    drag->follow({x, 600});
    benchmark::DoNotOptimize(tool->transform().anchoredPosition);
  }
}

BENCHMARK(BM_FreeGameFirstFrameWarm)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreeDragMakeupToolFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreeDragMakeupToolStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
