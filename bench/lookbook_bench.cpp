// The lookbook on the real main menu at 540 x 960 (accelerated renderer, Xvfb without a display),
// with 50 kept looks and big sprites rasterized off the main thread as in a real window: the
// frame that opens the grid, and every frame after it until the last thumbnail's picture is
// built and drawn from full rasters, the longest reported. The first opening finds none of the
// thumbnails' art rasterized at their size (the menu's own art is); later ones find it cached.
// Art asked for ahead of need is rasterized for the rig's screen, as for the window's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GameRig.h"
#include "catalog/LevelLibrary.h"
#include "engine/assets/AssetCache.h"
#include "looks/Lookbook.h"
#include "looks/LookbookMemoryStore.h"
#include "menus/MenuController.h"

namespace {

using Clock = std::chrono::steady_clock;

// The middle of a set of figures (0 for none).
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// 50 looks over the first levels, each wearing a few items, as a player's book fills up.
void fillBook(velmora::LookbookMemoryStore& store) {
  const char* categories[] = {"top", "bottom", "shoes", "purse", "necklace", "earrings", "hair"};
  for (int n = 0; n < velmora::LookbookStore::kKept; ++n) {
    velmora::LookRecord l;
    l.levelIndex = n % 4;
    l.levelName = "Level " + std::to_string(n % 4);
    l.date = "2026-12-23 10:00";
    l.model = n % 4;
    l.playerName = "Mira";
    for (int c = 0; c < 3 + n % 4; ++c) l.items.push_back({categories[c], n % 2});
    l.playerScore = 100 + n;
    l.opponentScore = 150;
    l.won = l.playerScore >= l.opponentScore;
    store.add(l);
  }
}

struct Rig : GameRig {
  velmora::LookbookMemoryStore store;
  Rig() {
    // As the window's presenting does: asking for art ahead of need rasterizes for this screen.
    engine::AssetCache::get().setScreen(renderer, mapping.scale);
    fillBook(store);
    velmora::setLookbook(&store);
    engine::AssetCache::get().setBackgroundRasterization(true);
  }
  ~Rig() {
    engine::AssetCache::get().setBackgroundRasterization(false);
    velmora::setLookbook(nullptr);
  }
  /// A frame: its wall time, and the main thread's own time (the renderer's workers excluded).
  double timedFrame(double* cpu = nullptr) {
    const auto t0 = Clock::now();
    const double c0 = threadMs();
    frame();
    if (cpu) *cpu = threadMs() - c0;
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
  static double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  /// Shows the main menu's profile panel and returns its lookbook; null, with the benchmark
  /// skipped, when the menu has none.
  velmora::Lookbook* profileLookbook(benchmark::State& state) {
    frames(10);
    velmora::MenuController::instance()->showUserProfilePanel();
    frames(30);
    velmora::Lookbook* book = velmora::Lookbook::instance.get();
    if (!book) state.SkipWithError("no lookbook in the main menu");
    return book;
  }
};

/// From the tap on the profile panel's entry to the last thumbnail drawn: `open_*` is the frame
/// the tap lands in (the grid shows in it), `worst_*` the longest frame of the filling, `frames`
/// how many frames the filling took (medians over the openings); `cold_*` the same of the first
/// opening. `_ms` is wall time, `_cpu_ms` the main thread's own time (the budget's measure: the
/// software GL of Xvfb draws on worker threads).
/// Argument 0: the first opening of a fresh run that came through the whole splash (whose bar
/// reads the level files a step at a time); 1: the splash skipped and the levels read at once.
void BM_LookbookOpenWithFifty(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "after the splash" : "splash skipped");
  Rig rig;
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  rig.world.loadSceneNow("Splash");
  if (state.range(0) == 0) {
    for (int i = 0; i < 1200 && rig.world.activeSceneName() != "MainMenu"; ++i) rig.frame();
  } else {
    velmora::LevelLibrary::get();
  }
  if (rig.world.activeSceneName() != "MainMenu") rig.world.loadSceneNow("MainMenu");
  velmora::Lookbook* book = rig.profileLookbook(state);
  if (!book) return;
  std::vector<double> opens, worsts, openCpus, worstCpus, counts;
  for (auto _ : state) {
    state.PauseTiming();
    book->close();
    rig.frames(2);
    // A new look since the last opening: the grid is built again, as after a match.
    rig.store.add(rig.store.looks().back());
    state.ResumeTiming();
    book->open();
    double openCpu = 0;
    const double open = rig.timedFrame(&openCpu);
    double worst = open, worstCpu = openCpu;
    int frames = 1;
    auto& cache = engine::AssetCache::get();
    auto trace = [&](double ms, double cpu, uint64_t r0, uint64_t t0) {
      if (!std::getenv("LOOKBOOK_BENCH_TRACE")) return;
      std::fprintf(stderr, "frame %3d %7.2f ms wall %7.2f ms main thread  shown %2d  rasters %3llu  texts %3llu\n",
                   frames, ms, cpu, book->picturesBuilt(),
                   static_cast<unsigned long long>(cache.stats().rasterizations - r0),
                   static_cast<unsigned long long>(cache.stats().textRenders - t0));
    };
    trace(open, openCpu, cache.stats().rasterizations, cache.stats().textRenders);
    while ((book->picturesBuilt() < book->thumbnails() || !cache.backgroundIdle()) && frames < 1200) {
      const uint64_t r0 = cache.stats().rasterizations, t0 = cache.stats().textRenders;
      double cpu = 0;
      const double ms = rig.timedFrame(&cpu);
      worst = std::max(worst, ms);
      worstCpu = std::max(worstCpu, cpu);
      ++frames;
      trace(ms, cpu, r0, t0);
    }
    opens.push_back(open);
    worsts.push_back(worst);
    openCpus.push_back(openCpu);
    worstCpus.push_back(worstCpu);
    counts.push_back(frames);
  }
  state.counters["open_ms"] = median(opens);
  state.counters["worst_ms"] = median(worsts);
  state.counters["open_cpu_ms"] = median(openCpus);
  state.counters["worst_cpu_ms"] = median(worstCpus);
  state.counters["frames"] = median(counts);
  if (!opens.empty()) {
    state.counters["cold_worst_ms"] = worsts.front();
    state.counters["cold_worst_cpu_ms"] = worstCpus.front();
    state.counters["cold_frames"] = counts.front();
  }
}
BENCHMARK(BM_LookbookOpenWithFifty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

/// A thumbnail's tap: the frame that opens the full-size view (its picture built and drawn), and
/// the next one, which draws its photo ahead. Each iteration shows another look, cold for the
/// first of each level and model (`cold_*`: the first tap).
void BM_LookbookShowLook(benchmark::State& state) {
  Rig rig;
  if (!rig.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  velmora::LevelLibrary::get();
  rig.world.loadSceneNow("Splash");
  rig.world.loadSceneNow("MainMenu");
  velmora::Lookbook* book = rig.profileLookbook(state);
  if (!book) return;
  book->open();
  for (int i = 0; i < 600 && book->picturesBuilt() < book->thumbnails(); ++i) rig.frame();
  std::vector<double> taps, tapCpus, nexts, nextCpus;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    book->hideDetail();
    rig.frames(30);
    state.ResumeTiming();
    book->show(n++ % book->thumbnails());
    double cpu = 0, nextCpu = 0;
    taps.push_back(rig.timedFrame(&cpu));
    tapCpus.push_back(cpu);
    nexts.push_back(rig.timedFrame(&nextCpu));
    nextCpus.push_back(nextCpu);
  }
  state.counters["tap_ms"] = median(taps);
  state.counters["tap_cpu_ms"] = median(tapCpus);
  state.counters["next_ms"] = median(nexts);
  state.counters["next_cpu_ms"] = median(nextCpus);
  if (!taps.empty()) {
    state.counters["cold_tap_cpu_ms"] = tapCpus.front();
    state.counters["cold_next_cpu_ms"] = nextCpus.front();
  }
}
BENCHMARK(BM_LookbookShowLook)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
