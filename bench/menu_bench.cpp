// The main menu's panels: opening each one and drawing the frame that shows it, and the frames of
// the level shuffle, on the real menu scene at 540 x 960 (accelerated renderer, Xvfb without a
// display). The menu's first frame after its load request is BM_MainMenuFirstFrameAfterSplash in
// bench_boot.
#include <benchmark/benchmark.h>

#include <string>

#include "GameRig.h"
#include "engine/Random.h"
#include "menus/ExitController.h"
#include "menus/MenuController.h"
#include "menus/cardsShuffling.h"

namespace {

using velmora::MenuController;

struct Opening {
  const char* name;
  void (*open)(MenuController&);
};

const Opening kOpenings[] = {
    {"exit", [](MenuController& m) { m.showExitPanel(); }},
    {"profile", [](MenuController& m) { m.showUserProfilePanel(); }},
    {"settings", [](MenuController& m) { m.showSettingPanel(); }},
    {"premium", [](MenuController& m) { m.showPremiumOfferPanel(); }},
    {"daily", [](MenuController& m) { m.showDailyOfferPanel(); }},
    {"shop", [](MenuController& m) { m.showShopOfferPanel(); }},
    {"model", [](MenuController& m) { m.showModelSelectionPanel("modelBtn"); }},
    {"stats", [](MenuController& m) { m.showStatsPanel(); }},
    {"level", [](MenuController& m) { m.showLevelsSelectionPanel(); }},
};

bool openMenu(GameRig& rig, benchmark::State& state) {
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return false;
  }
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("MainMenu");
  for (int i = 0; i < 5; ++i) rig.frame();
  return MenuController::instance() != nullptr;
}

/// One opening of a panel from the hub and the frame that draws it. The panel was shown once
/// before, as a player who looked around has; the hub is back on screen between iterations.
void BM_OpenPanel(benchmark::State& state) {
  const Opening& o = kOpenings[state.range(0)];
  state.SetLabel(o.name);
  GameRig rig;
  if (!openMenu(rig, state)) return;
  MenuController& hub = *MenuController::instance();
  auto closeAll = [&] {
    // A model-button opening: leaving any panel returns to the hub, not to the shuffle.
    hub.showModelSelectionPanel("modelBtn");
    for (int i = 0; i < 2; ++i) rig.frame();
    hub.showExitPanel();
    if (auto* c = hub._exitController.get()) c->hide();
    rig.frame();
  };
  o.open(hub);
  for (int i = 0; i < 30; ++i) rig.frame();
  for (auto _ : state) {
    state.PauseTiming();
    closeAll();
    state.ResumeTiming();
    o.open(hub);
    rig.frame();
  }
}

/// A frame while the shuffle runs (cards moving, the cover fading, the opponents flipping),
/// over whole shuffles started one after another.
void BM_ShuffleFrame(benchmark::State& state) {
  GameRig rig;
  if (!openMenu(rig, state)) return;
  engine::Random::seed(5);
  MenuController& hub = *MenuController::instance();
  hub.showLevelsSelectionPanel();
  for (int i = 0; i < 70; ++i) rig.frame();  // past the entry, into the shuffle
  velmora::cardsShuffling* shuffle = velmora::cardsShuffling::instance();
  for (auto _ : state) {
    if (shuffle && !shuffle->shuffling()) {
      state.PauseTiming();
      shuffle->show();
      state.ResumeTiming();
    }
    rig.frame();
  }
}

/// Building and starting the menu scene (its objects, Awake and Start of every component), the
/// share of the menu's first frame that is not drawing.
void BM_MenuSceneBuild(benchmark::State& state) {
  GameRig rig;
  if (!openMenu(rig, state)) return;
  for (auto _ : state) {
    rig.world.loadSceneNow("MainMenu");
    rig.world.step(1.0 / 60);
  }
}

BENCHMARK(BM_MenuSceneBuild)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenPanel)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(40)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShuffleFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
