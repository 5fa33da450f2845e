// The boot flow of the versus game: a frame of the splash and of the main menu (update and
// render at 540 x 960 on the accelerated renderer of a window, under Xvfb without a display),
// and the time from the splash's request for the main menu to the menu's first drawn frame.
#include <benchmark/benchmark.h>

#include <string>

#include "GameRig.h"

namespace {

using Rig = GameRig;

void sceneFrame(benchmark::State& state, const char* scene) {
  Rig rig;
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  rig.world.loadSceneNow("Splash");
  if (std::string(scene) == "MainMenu") rig.world.loadSceneNow("MainMenu");
  // The first frames rasterize every sprite and text; the measured ones find them cached.
  for (int i = 0; i < 5; ++i) rig.frame();
  for (auto _ : state) rig.frame();
}

void BM_SplashFrame(benchmark::State& state) { sceneFrame(state, "Splash"); }
void BM_MainMenuFrame(benchmark::State& state) { sceneFrame(state, "MainMenu"); }

/// From the load request to the main menu's first presented frame: the end-of-frame load of the
/// frame that asked, then the frame that starts the menu and draws it (sprites not yet cached).
void BM_MainMenuFirstFrameAfterSplash(benchmark::State& state) {
  Rig rig;
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  rig.world.loadSceneNow("Splash");
  for (int i = 0; i < 3; ++i) rig.frame();
  for (auto _ : state) {
    state.PauseTiming();
    engine::AssetCache::get().releaseRenderer(rig.renderer);
    rig.world.loadSceneNow("Splash");
    rig.frame();
    state.ResumeTiming();
    rig.world.LoadScene("MainMenu");
    rig.frame();
    rig.frame();
  }
}

BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuFirstFrameAfterSplash)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
