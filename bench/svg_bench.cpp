// Rasterizing content SVGs cold at the size the match draws them: every model layer and item is
// timed once, and the ten slowest get a benchmark each (`BM_RasterizeCold/<sprite id>`): parse
// the file's text and rasterize it at draw size, with nothing cached between iterations. The
// program also prints the total size of the content's SVG files.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The match draws a model in a 480 x 1056 box: the 1000 x 2200 model frame at 0.48.
constexpr double kModelScale = 0.48;
constexpr int kIconSide = 90;

struct Svg {
  std::string id;
  std::string text;
  int w = 0, h = 0;  // draw size
  double firstMs = 0;
};

std::vector<Svg>& content() {
  static std::vector<Svg> all;
  return all;
}

// Draw size from the file's own size: model-frame layers and two-sided pieces are scaled like the
// model, icons are drawn at tile size.
void drawSize(Svg& s) {
  static const std::regex kSize(R"re(width="([\d.]+)" height="([\d.]+)")re");
  std::smatch m;
  double w = 1000, h = 2200;
  const std::string head = s.text.substr(0, 400);
  if (std::regex_search(head, m, kSize)) {
    w = std::stod(m[1]);
    h = std::stod(m[2]);
  }
  if (s.id.rfind("icons/", 0) == 0) {
    s.w = s.h = kIconSide;
  } else {
    s.w = std::max(1, static_cast<int>(w * kModelScale));
    s.h = std::max(1, static_cast<int>(h * kModelScale));
  }
}

bool rasterize(const Svg& s) {
  SDL_RWops* rw = SDL_RWFromConstMem(s.text.data(), static_cast<int>(s.text.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, s.w, s.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) return false;
  SDL_FreeSurface(surface);
  return true;
}

void BM_RasterizeCold(benchmark::State& state, const Svg* s) {
  for (auto _ : state) {
    if (!rasterize(*s)) {
      state.SkipWithError("SDL_image drew no picture");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(s->text.size());
  state.counters["draw_w"] = s->w;
  state.counters["draw_h"] = s->h;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path art = fs::path(VELMORA_ASSET_DIR) / "art";
  std::uintmax_t total = 0;
  for (auto& e : fs::recursive_directory_iterator(art)) {
    if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
    total += e.file_size();
    const std::string rel = fs::relative(e.path(), art).replace_extension().generic_string();
    // icons are drawn on the wardrobe tiles; model layers and items on the models
    if (rel.rfind("models/", 0) != 0 && rel.rfind("items/", 0) != 0) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Svg s{rel, text.str()};
    drawSize(s);
    content().push_back(std::move(s));
  }
  std::printf("content SVG total: %.2f MB in %s\n", static_cast<double>(total) / (1024.0 * 1024.0),
              art.string().c_str());
  // One cold pass over every layer ranks them; the best of three keeps a stray pause out.
  for (Svg& s : content()) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
      auto t0 = std::chrono::steady_clock::now();
      rasterize(s);
      best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    s.firstMs = best;
  }
  std::sort(content().begin(), content().end(), [](const Svg& a, const Svg& b) { return a.firstMs > b.firstMs; });
  const size_t n = std::min<size_t>(10, content().size());
  for (size_t i = 0; i < n; ++i) {
    benchmark::RegisterBenchmark(("BM_RasterizeCold/" + content()[i].id).c_str(), BM_RasterizeCold, &content()[i])
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
