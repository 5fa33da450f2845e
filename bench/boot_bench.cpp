// The boot flow of the versus game: a frame of the splash and of the main menu (update and
// render at 540 x 960 on the accelerated renderer of a window, under Xvfb without a display),
// and the time from the splash's request for the main menu to the menu's first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Input.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingAnalytics.h"
#include "platform/ScriptedAdNetwork.h"
#include "platform/Services.h"
#include "platform/SystemDevice.h"
#include "scenes/VersusBuild.h"

namespace {

/// A window with its renderer, and the platform doubles the game's scenes need.
struct Rig {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::ScreenMapping mapping;
  platform::MemorySettingsStore settings;
  platform::SystemDevice device;
  platform::ScriptedAdNetwork ads;
  platform::RecordingAnalytics analytics{nullptr};
  engine::World world;

  Rig() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    int pw = 540, ph = 960;
    if (renderer) SDL_GetRendererOutputSize(renderer, &pw, &ph);
    mapping = engine::RenderSystem::letterbox(pw, ph);
    device.overrideOnline(true);
    device.overrideMemoryMB(4096);
    device.setTimeSource([this] { return world.unscaledTime(); });
    ads.setTimeSource([this] { return world.time(); });
    platform::services() = {&settings, &device, &ads, &analytics};
    engine::connectInput(world);
    velmora::registerVersusScenes(world);
    // As in a window: big sprites are rasterized on the raster workers, never on the frame.
    engine::AssetCache::get().setBackgroundRasterization(true);
  }
  ~Rig() {
    engine::AssetCache::get().cancelBackgroundWork();
    engine::AssetCache::get().setBackgroundRasterization(false);
    platform::services() = {};
    if (renderer) {
      engine::AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
  }
  void frame() {
    world.step(1.0 / 60);
    ads.pump();
    engine::AudioDevice::current().advance(1.0 / 60);
    engine::RenderSystem::render(world, renderer, mapping);
    SDL_RenderPresent(renderer);
  }
};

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
    engine::AssetCache::get().cancelBackgroundWork();
    engine::AssetCache::get().releaseRenderer(rig.renderer);
    rig.world.loadSceneNow("Splash");
    rig.frame();
    state.ResumeTiming();
    rig.world.LoadScene("MainMenu");
    rig.frame();
    rig.frame();
  }
}

/// From the menu's request for the match to the match's first frame (its art not yet cached):
/// the main thread's share is what a level start costs the frame.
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
