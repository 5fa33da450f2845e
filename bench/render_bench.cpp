// Rendering: a match-shaped screen at 540 x 960 on the accelerated renderer and on the software
// renderer of a window (run under Xvfb without a display), and the sprite cache: a hit against
// the first rasterization of a full-screen layer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "AllocCounter.h"
#include "MatchScreen.h"
#include "SurfaceRenderer.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string name;

  explicit Window(bool software) {
    // Unless told otherwise SDL shows a software renderer's frames through an OpenGL texture,
    // whose driver allocates on its own; the software path is measured on its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return;
    // No vsync: the loop measures the work of a frame, not the wait for the display.
    renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) name = info.name;
  }
  ~Window() {
    if (renderer) {
      engine::AssetCache::get().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

void renderMatch(benchmark::State& state, bool software) {
  Window w(software);
  if (!w.renderer) {
    state.SkipWithError((std::string("no window or renderer: ") + SDL_GetError()).c_str());
    return;
  }
  engine::World world;
  world.registerScene("Match", [](engine::Scene&) { bench::buildMatchScreen(); });
  world.loadSceneNow("Match");
  world.step(1.0 / 60);
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(w.renderer, &pw, &ph);
  engine::ScreenMapping mapping = engine::RenderSystem::letterbox(pw, ph);
  // The first frames rasterize every sprite and text; the measured ones find them cached.
  for (int i = 0; i < 3; ++i) {
    engine::RenderSystem::render(world, w.renderer, mapping);
    SDL_RenderPresent(w.renderer);
  }
  auto before = engine::AssetCache::get().stats();
  // Counted around each frame, so the benchmark library's own bookkeeping is left out.
  uint64_t allocs = 0;
  for (auto _ : state) {
    uint64_t before = bench::allocations();
    engine::RenderSystem::render(world, w.renderer, mapping);
    SDL_RenderPresent(w.renderer);
    allocs += bench::allocations() - before;
  }
  auto after = engine::AssetCache::get().stats();
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
  state.counters["rasterizations"] = static_cast<double>(after.rasterizations - before.rasterizations);
  state.SetLabel(w.name);
}

void BM_RenderMatchAccelerated(benchmark::State& state) { renderMatch(state, false); }
void BM_RenderMatchSoftware(benchmark::State& state) { renderMatch(state, true); }


// Reading, parsing and rasterizing a 1080 x 1920 background, and making its texture.
void BM_SvgFirstRasterization(benchmark::State& state) {
  SurfaceRenderer sr;
  for (auto _ : state) {
    engine::AssetCache::get().clear();
    benchmark::DoNotOptimize(engine::AssetCache::get().sprite(sr.renderer, "scenes/bg_beach", 1080, 1920));
  }
}

void BM_SvgCacheHit(benchmark::State& state) {
  SurfaceRenderer sr;
  engine::AssetCache::get().sprite(sr.renderer, "scenes/bg_beach", 1080, 1920);
  uint64_t allocs = bench::allocations();
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::AssetCache::get().sprite(sr.renderer, "scenes/bg_beach", 1080, 1920));
  state.counters["allocs_per_lookup"] =
      static_cast<double>(bench::allocations() - allocs) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_RenderMatchAccelerated)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderMatchSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SvgFirstRasterization)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgCacheHit)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "bench_render: %s\n", SDL_GetError());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
