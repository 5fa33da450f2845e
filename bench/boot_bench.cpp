// The boot flow of the versus game: a frame of the splash and of the main menu (update and
// render at 540 x 960 on the accelerated renderer of a window, under Xvfb without a display),
// and the time from the splash's request for the main menu to the menu's first drawn frame.
#include <benchmark/benchmark.h>

#include <string>

#include "GameRig.h"
#include "menus/LoadingController.h"

namespace {

/// The game's rig as in a window: big sprites are rasterized on the raster workers, never on
/// the frame.
struct Rig : GameRig {
  Rig() { engine::AssetCache::get().setBackgroundRasterization(true); }
  ~Rig() {
    engine::AssetCache::get().cancelBackgroundWork();
    engine::AssetCache::get().setBackgroundRasterization(false);
  }
};

// Lets the raster workers finish what was asked of them, as the seconds of a real screen do.
void waitForWorkers(Rig& rig) {
  engine::AssetCache& cache = engine::AssetCache::get();
  for (int i = 0; i < 600 && (!cache.backgroundIdle() || cache.uploadsWaiting() > 0); ++i) {
    SDL_Delay(5);
    rig.frame();
  }
}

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
/// frame that asked, then the frame that starts the menu and draws it. The cache is emptied
/// before the splash, which then runs its bar's first two seconds (its own bar lasts about
/// nine) and lets the raster workers finish what it asked for.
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
    engine::AssetCache::get().cancelBackgroundWork();
    engine::AssetCache::get().releaseRenderer(rig.renderer);
    rig.world.loadSceneNow("Splash");
    for (int i = 0; i < 120; ++i) rig.frame();
    waitForWorkers(rig);
    state.ResumeTiming();
    rig.world.LoadScene("MainMenu");
    rig.frame();
    rig.frame();
  }
}

/// From the menu's request for the match to the match's first frame: the main thread's share is
/// what a level start costs the frame. The cache is emptied in the menu, which then shows its
/// versus loading panel for its 3.5 s before asking for the match.
void BM_LevelFirstFrameAfterMenu(benchmark::State& state) {
  Rig rig;
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("MainMenu");
  for (int i = 0; i < 3; ++i) rig.frame();
  for (auto _ : state) {
    state.PauseTiming();
    engine::AssetCache::get().cancelBackgroundWork();
    engine::AssetCache::get().releaseRenderer(rig.renderer);
    rig.world.loadSceneNow("MainMenu");
    rig.frame();
    if (velmora::LoadingController* panel = velmora::LoadingController::instance()) panel->display();
    for (int i = 0; i < 200; ++i) rig.frame();  // the panel's 3.5 s, less a few frames
    state.ResumeTiming();
    rig.world.LoadScene("Game1");
    rig.frame();
    rig.frame();
  }
}

BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuFirstFrameAfterSplash)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_LevelFirstFrameAfterMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
