// Saving a look as a photo, in the match scene of a 540 x 960 window (under Xvfb without a
// display) with big sprites rasterized on the raster workers as in a real window: the frame the
// Save photo button is pressed in, and the whole save from the press to the PNG on disk, both
// with the photo's pictures already cached (a second photo) and cold (the first photo of a run).
// The headless variant captures through the software renderer, as a run without a window does.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameRig.h"
#include "catalog/CategoryTraits.h"
#include "catalog/LevelLibrary.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/ObjectCapture.h"
#include "engine/ui/Canvas.h"
#include "looks/LookPicture.h"
#include "looks/LookRecord.h"
#include "looks/ResultPhoto.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

/// The versus match in the rig's window, photos going to a scratch pictures folder.
struct Rig : GameRig {
  fs::path dir;
  bool window;
  explicit Rig(bool onScreen) : window(onScreen) {
    settings.SetInt("GameLaunch", 2);
    dir = fs::temp_directory_path() / ("velmora-bench-photo-" + std::to_string(::getpid()));
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << (dir / "Pictures").string() << "\"\n";
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    engine::AssetCache::get().setBackgroundRasterization(onScreen);
    world.loadSceneNow("Splash");
    frames(3);
    world.loadSceneNow("Game1");
    frames(60);
    settle();
  }
  ~Rig() {
    engine::AssetCache::get().setBackgroundRasterization(false);
    fs::remove_all(dir);
  }
  /// A frame; with a window, the screen's renderer is the one captures draw through.
  void step() {
    if (window) engine::AssetCache::get().setScreen(renderer, mapping.scale);
    else engine::AssetCache::get().setScreen(nullptr, 1);
    frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  void settle() {
    for (int i = 0; i < 600 && !engine::AssetCache::get().backgroundIdle(); ++i) {
      SDL_Delay(5);
      step();
    }
    frames(3);
  }
  bool ok(benchmark::State& state) {
    if (renderer) return true;
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return false;
  }
  /// A full look: the first item of every category, a dress instead of a top and bottom.
  static velmora::LookRecord fullLook() {
    velmora::LookRecord look;
    look.levelName = "Beach";
    look.playerName = "Mira";
    look.playerScore = 554;
    look.opponentScore = 300;
    look.won = true;
    for (const velmora::CategoryTraits& c : velmora::kCategoryTable)
      if (c.key != "top" && c.key != "bottom") look.items.push_back({std::string(c.key), 0});
    return look;
  }
  /// Saves and runs frames until the file is written; returns the longest frame in ms.
  double saveToDisk(int& frameCount) {
    velmora::ResultPhoto* photo = velmora::ResultPhoto::ensure();
    photo->savePhoto(fullLook());
    double longest = 0;
    frameCount = 0;
    while (photo->pending() > 0) {
      const auto t0 = Clock::now();
      step();
      longest = std::max(longest, msSince(t0));
      ++frameCount;
      if (photo->pending() > 0) SDL_Delay(1);
    }
    return longest;
  }
  /// Drops every texture, then lets the screen's own come back: the photo's sizes are cold.
  void coldPhotoSizes() {
    engine::AssetCache::get().releaseRenderer(renderer);
    frames(2);
    settle();
  }
};

/// The frame the Save photo button is pressed in: the toast, the look's picture built in the
/// studio, and the match frame around them (update and render). The save then finishes off the
/// clock before the next press.
void BM_SavePressFrame(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok(state)) return;
  int n = 0;
  rig.saveToDisk(n);  // a first photo, so the next presses find the photo's pictures cached
  velmora::ResultPhoto* photo = velmora::ResultPhoto::ensure();
  for (auto _ : state) {
    photo->savePhoto(Rig::fullLook());
    rig.step();
    state.PauseTiming();
    while (photo->pending() > 0) {
      rig.step();
      SDL_Delay(1);
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SavePressFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

/// From the press to the PNG on disk (frames running as fast as they go), with the longest
/// frame of the save and the number of frames it took. Arg 1: the photo's pictures cold.
void BM_SaveToFile(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok(state)) return;
  const bool cold = state.range(0) != 0;
  int n = 0;
  rig.saveToDisk(n);
  double longest = 0, frames = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      rig.coldPhotoSizes();
      state.ResumeTiming();
    }
    longest = std::max(longest, rig.saveToDisk(n));
    frames += n;
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// As a player meets it: the result panel shows, the look is drawn ahead (the photo's
/// pictures cold), the player taps Save photo a second later; timed from the tap to the file.
/// Counters: the longest frame of that second (the panel's frames while the workers rasterize),
/// and the longest frame of the save.
void BM_SaveToFileDrawnAhead(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok(state)) return;
  int n = 0;
  rig.saveToDisk(n);
  velmora::ResultPhoto* photo = velmora::ResultPhoto::ensure();
  double longestAhead = 0, longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.coldPhotoSizes();
    photo->prepare(Rig::fullLook());
    const auto start = Clock::now();
    while (msSince(start) < 1000) {
      const auto t0 = Clock::now();
      rig.step();
      longestAhead = std::max(longestAhead, msSince(t0));
      SDL_Delay(static_cast<Uint32>(std::max(0.0, 16.0 - msSince(t0))));
    }
    state.ResumeTiming();
    longest = std::max(longest, rig.saveToDisk(n));
  }
  state.counters["longest_frame_ahead_ms"] = longestAhead;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SaveToFileDrawnAhead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The same without a window: the capture draws through its own software renderer (every
/// picture rasterized at the photo's size on the frame, as headless runs do).
void BM_SaveToFileHeadless(benchmark::State& state) {
  Rig rig(false);
  if (!rig.ok(state)) return;
  int n = 0;
  double longest = 0;
  for (auto _ : state) longest = std::max(longest, rig.saveToDisk(n));
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SaveToFileHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// The capture's two main-thread steps on the window's renderer, the pictures cached: drawing
/// the look into the off-screen target, and reading the pixels back.
void BM_CaptureDrawAndRead(benchmark::State& state) {
  Rig rig(true);
  if (!rig.ok(state)) return;
  int n = 0;
  rig.saveToDisk(n);
  engine::GameObject* studio = engine::GameObject::Create("BenchStudio");
  studio->AddComponent<engine::Canvas>()->setEnabled(false);
  engine::GameObject* picture = velmora::buildLookPicture(studio, Rig::fullLook(), {1080, 1920}, true);
  rig.step();
  double drawMs = 0, readMs = 0;
  for (auto _ : state) {
    engine::ObjectCapture capture;
    std::string error;
    if (!capture.begin(picture, 1080, 1920, error)) state.SkipWithError(error.c_str());
    while (!capture.ready()) rig.step();
    auto t0 = Clock::now();
    capture.draw(error);
    drawMs += msSince(t0);
    rig.step();  // the frame between, as a save has it
    t0 = Clock::now();
    SDL_Surface* s = capture.finish(error);
    readMs += msSince(t0);
    if (!s) state.SkipWithError(error.c_str());
    SDL_FreeSurface(s);
  }
  state.counters["draw_ms"] = benchmark::Counter(drawMs, benchmark::Counter::kAvgIterations);
  state.counters["read_ms"] = benchmark::Counter(readMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CaptureDrawAndRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The writer's part alone, on its own: encoding a 1080 x 1920 photo and writing the file.
void BM_EncodeAndWrite(benchmark::State& state) {
  Rig rig(false);
  int n = 0;
  rig.saveToDisk(n);
  SDL_Surface* photo = IMG_Load(velmora::ResultPhoto::ensure()->lastPath.c_str());
  if (!photo) {
    state.SkipWithError("no photo to encode");
    return;
  }
  const platform::LocalDateTime when{2026, 12, 23, 10, 0, 0};
  for (auto _ : state) {
    velmora::PhotoWriter::Result r =
        velmora::PhotoWriter::writeNow(SDL_DuplicateSurface(photo), (rig.dir / "encode").string(), when);
    if (!r.ok) state.SkipWithError(r.error.c_str());
  }
  SDL_FreeSurface(photo);
}
BENCHMARK(BM_EncodeAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
