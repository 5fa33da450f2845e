// The versus match on the accelerated renderer of a 540 x 960 window (under Xvfb without a
// display): the match's first frame after its load request with the sprite cache warm, a frame
// of the dressed match (both models fully dressed), and every frame of one whole match from its
// load request to the result panel, the longest reported.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "GameRig.h"
#include "catalog/LevelFields.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Input.h"
#include "match/AIController.h"
#include "match/GameController.h"
#include "match/References.h"
#include "menus/LoadingController.h"
#include "scenes/VersusBuild.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The versus build in the rig's window, past the first match's tutorial, with big sprites first
/// shown from a quick small raster as in a real window.
struct Rig : GameRig {
  Rig() {
    settings.SetInt("GameLaunch", 2);
    engine::AssetCache::get().setBackgroundRasterization(true);
  }
  ~Rig() { engine::AssetCache::get().setBackgroundRasterization(false); }
  /// Where a frame's time went, in milliseconds: the world's step, the draw (recording and
  /// replaying the draw list, with the asset cache's main-thread work inside it), the present.
  struct Split {
    double step = 0, render = 0, present = 0, cpu = 0;
    double raster = 0, text = 0, upload = 0, resolve = 0;
    uint64_t uploads = 0, uploadBytes = 0;
  };
  /// Reads the window's last drawn frame back into a PNG.
  void saveFrame(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, mapping.pixelWidth, mapping.pixelHeight, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
      IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
  }
  static double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }
  /// A frame, timed in milliseconds.
  /// With `shot`, the drawn frame is also saved there before it is presented (in its present's
  /// time: a run that saves frames is for looking, not for figures).
  double timedFrame(Split* split = nullptr, const std::string& shot = {}) {
    const engine::AssetCache::Stats s0 = engine::AssetCache::get().stats();
    const double c0 = threadCpuMs();
    const auto t0 = Clock::now();
    world.step(1.0 / 60);
    ads.pump();
    engine::AudioDevice::current().advance(1.0 / 60);
    const auto t1 = Clock::now();
    engine::AssetCache::get().setScreen(renderer, mapping.scale);
    engine::RenderSystem::render(world, renderer, mapping);
    const auto t2 = Clock::now();
    if (!shot.empty()) saveFrame(shot);
    SDL_RenderPresent(renderer);
    const auto t3 = Clock::now();
    auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    if (split) {
      const engine::AssetCache::Stats s1 = engine::AssetCache::get().stats();
      split->step = ms(t0, t1);
      split->render = ms(t1, t2);
      split->present = ms(t2, t3);
      split->cpu = threadCpuMs() - c0;
      split->raster = (s1.rasterSeconds - s0.rasterSeconds) * 1e3;
      split->text = (s1.textSeconds - s0.textSeconds) * 1e3;
      split->upload = (s1.uploadSeconds - s0.uploadSeconds) * 1e3;
      split->resolve = (s1.resolveSeconds - s0.resolveSeconds) * 1e3;
      split->uploads = s1.uploads - s0.uploads;
      split->uploadBytes = s1.uploadBytes - s0.uploadBytes;
    }
    return ms(t0, t3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool ok(benchmark::State& state) {
    if (renderer) return true;
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return false;
  }
  /// Boots through the splash into the match scene and runs it for a second.
  void startMatch() {
    world.loadSceneNow("Splash");
    frames(3);
    world.loadSceneNow("Game1");
    frames(60);
  }
  /// Waits for the background rasterizations to finish, so the next frames draw full rasters.
  void settle() {
    engine::AssetCache& cache = engine::AssetCache::get();
    for (int i = 0; i < 600 && (!cache.backgroundIdle() || cache.uploadsWaiting() > 0); ++i) {
      SDL_Delay(5);
      frame();
    }
    frames(3);
  }
};

// Puts the first item of every list of the match's level on the player's model, both sides of
// the two-sided ones.
struct Dresser {
  velmora::References& r;
  void put(velmora::References::Renderer& layer, const std::string& sprite) {
    if (engine::SpriteRenderer* s = layer.get()) {
      s->sprite = sprite;
      s->gameObject()->SetActive(true);
    }
  }
  template <class R>
  void list(const velmora::CategoryTraits& info, std::vector<R>& records) {
    if (records.empty()) return;
    const std::string& sprite = records.front().item;
    const std::string f(info.key);
    if (f == "dress") put(r.dressReference, sprite);
    else if (f == "top") put(r.topReference, sprite);
    else if (f == "bottom") put(r.bottomReference, sprite);
    else if (f == "shoes") put(r.shoesReferences, sprite);
    else if (f == "purse") put(r.purseReference, sprite);
    else if (f == "bracelet") put(r.braceletReference, sprite);
    else if (f == "headAccessory") put(r.headAccessoryReference, sprite);
    else if (f == "scarf") put(r.scarfReference, sprite);
    else if (f == "lipstick") put(r.lipsNew, sprite);
    else if (f == "necklace") put(r.necklaceReference, sprite);
    else if (f == "eyebrows") put(r.eyebrowsReference, sprite);
    else if (f == "nosePins") put(r.nosepinsReference, sprite);
    else if (f == "hair") put(r.hairReference, sprite);
    else if (f == "lens") { put(r.lens1Reference, sprite); put(r.lens2Reference, sprite); }
    else if (f == "eyeShadow") { put(r.eyeshadow1Reference, sprite); put(r.eyeshadow2Reference, sprite); }
    else if (f == "eyelashes") { put(r.eyelashes1Reference, sprite); put(r.eyelashes2Reference, sprite); }
    else if (f == "blush") { put(r.blush1Reference, sprite); put(r.blush2Reference, sprite); }
    else if (f == "earrings") { put(r.earrings1Reference, sprite); put(r.earrings2Reference, sprite); }
  }
};

void dressBothModels() {
  velmora::References& r = *velmora::References::instance;
  Dresser d{r};
  velmora::visitItemLists(*r.level(0), d);
  if (engine::SpriteRenderer* h = r.defaultHairReference.get()) h->gameObject()->SetActive(false);
  if (engine::GameObject* t = r.defaultTop.get()) t->SetActive(false);
  if (engine::GameObject* b = r.defaultBottom.get()) b->SetActive(false);
  // The opponent beside her, as at the reveal, wearing her richest plan's eight pieces.
  const velmora::AiItemsAssign& p = r.level(0)->AiItemsassign;
  auto on = [](velmora::References::Renderer& layer, const std::vector<std::string>& pool) {
    if (engine::SpriteRenderer* s = layer.get(); s && !pool.empty()) s->sprite = pool.front();
  };
  on(r.AIDress, p.dress);
  on(r.AIShoes, p.shoes);
  on(r.AIPurse, p.purse);
  on(r.lipsAI, p.lipstick);
  on(r.AIeyeShadowLeft, p.eyeshadow);
  on(r.AIeyeShadowRight, p.eyeshadow);
  on(r.AINecklace, p.necklace);
  on(r.AIEarringLeft, p.earrings);
  on(r.AIEarringRight, p.earrings);
  on(r.AINosepin, p.nosepins);
  r.AIAnimator->gameObject()->SetActive(true);
  r.GirlAnimator->Play("girlWithAI", 0, 1);
}

/// From the request to load the match (during a frame of the match it replaces, as a restart
/// asks) to the match's first frame with its models drawn: the end-of-frame swap, the scene's
/// Awakes, then the frame that starts the match (the registry wakes the controllers) and draws
/// it. Every sprite and text is already in the cache from the match before.
void BM_MatchFirstFrameWarmCache(benchmark::State& state) {
  Rig rig;
  if (!rig.ok(state)) return;
  rig.startMatch();
  rig.settle();
  for (auto _ : state) {
    rig.world.LoadScene("Game1");
    rig.frame();
    rig.frame();
    state.PauseTiming();
    rig.frames(2);
    state.ResumeTiming();
  }
  state.counters["rasterizations"] = static_cast<double>(engine::AssetCache::get().stats().rasterizations);
}

/// One frame (Update, routines, draw and present) of the dressed match: the player in every
/// category, the opponent beside her in her richest plan. Allocations are counted after a second.
void BM_DressedMatchFrame(benchmark::State& state) {
  Rig rig;
  if (!rig.ok(state)) return;
  rig.startMatch();
  dressBothModels();
  rig.frames(60);
  rig.settle();
  const uint64_t before = bench::allocations();
  const uint64_t rasterized = engine::AssetCache::get().stats().rasterizations;
  for (auto _ : state) rig.frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  state.counters["rasterizations"] =
      static_cast<double>(engine::AssetCache::get().stats().rasterizations - rasterized);
}

/// A whole match as a player plays it, from the load request to a second after the result
/// panel: preview at 2 s, submit at 3 s, the countdown, the reveal and the result. Before it, the
/// main menu with the sprite cache emptied (nothing of the match rasterized) shows its versus
/// loading panel for the 3.5 s the menu gives it. Reports the longest frame, the frames over
/// 16 ms and where the longest one was.
void BM_WholeMatchFrames(benchmark::State& state) {
  Rig rig;
  if (!rig.ok(state)) return;
  // The whole splash, as a player sits through it (its bar also reads the level files).
  rig.world.loadSceneNow("Splash");
  for (int i = 0; i < 1200 && rig.world.activeSceneName() != "MainMenu"; ++i) rig.frame();
  const bool trace = std::getenv("MATCH_BENCH_TRACE") != nullptr;
  auto print = [](const char* where, int f, double ms, bool rasterized, const Rig::Split& s) {
    std::fprintf(stderr,
                 "%s frame %d: %.1f ms%s: step %.1f, render %.1f (rasters %.1f, texts %.1f, uploads %.1f in %llu, "
                 "%.1f MB, files %.1f), present %.1f; main thread cpu %.1f\n",
                 where, f, ms, rasterized ? " (rasterized)" : "", s.step, s.render, s.raster, s.text, s.upload,
                 static_cast<unsigned long long>(s.uploads), s.uploadBytes / 1e6, s.resolve, s.present, s.cpu);
  };
  double worst = 0, total = 0, worstAfterStart = 0, worstCpu = 0, panelWorst = 0, panelWorstCpu = 0;
  int over = 0, overAfterStart = 0, overRasterizing = 0, overCpu = 0, worstAt = 0, count = 0, panelOverCpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.world.loadSceneNow("MainMenu");
    rig.frames(3);
    rig.settle();
    engine::AssetCache::get().releaseRenderer(rig.renderer);
    rig.frames(3);
    // The panel's 3.5 s, less a few frames so the match is loaded here. Its frames are the
    // ones the match's art is made on, so they are watched too (untimed); the tap that shows it
    // counts to its first frame.
    const double resolve0 = engine::AssetCache::get().stats().resolveSeconds;
    const double display0 = Rig::threadCpuMs();
    const auto displayStart = Clock::now();
    if (velmora::LoadingController* panel = velmora::LoadingController::instance()) panel->display();
    const double displayCpu = Rig::threadCpuMs() - display0;
    const double displayMs = std::chrono::duration<double, std::milli>(Clock::now() - displayStart).count();
    if (trace)
      std::fprintf(stderr, "panel shown: %.1f ms, %.1f ms of it reading sprite files\n", displayMs,
                   (engine::AssetCache::get().stats().resolveSeconds - resolve0) * 1e3);
    for (int f = 0; f < 200; ++f) {
      Rig::Split split;
      const uint64_t rasterizedBefore = engine::AssetCache::get().stats().rasterizations;
      double ms = rig.timedFrame(&split);
      if (f == 0) {
        ms += displayMs;
        split.step += displayMs;
        split.cpu += displayCpu;
      }
      panelWorst = std::max(panelWorst, ms);
      panelWorstCpu = std::max(panelWorstCpu, split.cpu);
      if (split.cpu > 16.0) ++panelOverCpu;
      if (trace && (split.cpu > 8.0 || f < 2))
        print("panel", f, ms, engine::AssetCache::get().stats().rasterizations != rasterizedBefore, split);
    }
    state.ResumeTiming();
    rig.world.LoadScene("Game1");
    for (int f = 0; f < 60 * 15; ++f) {
      if (f == 120) velmora::GameController::instance()->ShowPreviewPanel();
      if (f == 180) velmora::GameController::instance()->showSubmitPanel();
      const uint64_t rasterizedBefore = engine::AssetCache::get().stats().rasterizations;
      Rig::Split split;
      // To look at what the window shows on the match's first frames (the first match's only).
      std::string shot;
      if (const char* dir = std::getenv("MATCH_BENCH_SHOTS"); dir && f < 4 && count == f)
        shot = std::string(dir) + "/match-frame-" + std::to_string(f) + ".png";
      const double ms = rig.timedFrame(&split, shot);
      const bool rasterized = engine::AssetCache::get().stats().rasterizations != rasterizedBefore;
      if (ms > 16.0 && rasterized) ++overRasterizing;
      ++count;
      total += ms;
      if (ms > 16.0) ++over;
      if (split.cpu > 16.0) ++overCpu;
      worstCpu = std::max(worstCpu, split.cpu);
      // The match's start (its first second) and the rest, where the reveal brings new art.
      if (f >= 60) {
        if (ms > 16.0) ++overAfterStart;
        worstAfterStart = std::max(worstAfterStart, ms);
      }
      if (trace && (ms > 16.0 || split.cpu > 8.0 || f < 3)) print("match", f, ms, rasterized, split);

      if (ms > worst) {
        worst = ms;
        worstAt = f;
      }
    }
  }
  state.counters["max_frame_ms"] = worst;
  state.counters["max_frame_cpu_ms"] = worstCpu;
  state.counters["mean_frame_ms"] = total / std::max(1, count);
  state.counters["frames_over_16ms"] = over;
  state.counters["frames_over_16ms_cpu"] = overCpu;
  state.counters["worst_frame_index"] = worstAt;
  state.counters["over_16ms_after_1s"] = overAfterStart;
  state.counters["over_16ms_rasterizing"] = overRasterizing;
  state.counters["max_ms_after_1s"] = worstAfterStart;
  state.counters["panel_max_frame_ms"] = panelWorst;
  state.counters["panel_max_frame_cpu_ms"] = panelWorstCpu;
  state.counters["panel_frames_over_16ms_cpu"] = panelOverCpu;
}

BENCHMARK(BM_MatchFirstFrameWarmCache)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_DressedMatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeMatchFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
