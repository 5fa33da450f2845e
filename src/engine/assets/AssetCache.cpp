#include "engine/assets/AssetCache.h"
#include "engine/assets/RegionRasters.h"
#include "engine/assets/RasterFiles.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/assets/Fonts.h"

#ifndef VELMORA_ASSET_DIR
#define VELMORA_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

// Textures larger than this on a side are not made; nothing drawn on a phone-shaped screen needs it.
constexpr int kMaxTextureSide = 4096;

// Adds the time from its making to its end to a counter of seconds.
class Stopwatch {
 public:
  explicit Stopwatch(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  ~Stopwatch() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// A texture shared by many small pictures, filled shelf by shelf.
struct AtlasPage {
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int side = AssetCache::kAtlasPageSize;
  std::vector<Shelf> shelves;
  int nextY = 0;
  uint64_t lastUse = 0;
  // The last tick a frame drew from it (or put a picture drawn at once into it).
  uint64_t lastDraw = 0;
  size_t bytes = 0;
};

struct SpriteVariant {
  SDL_Renderer* renderer = nullptr;
  int keyWidth = 0, keyHeight = 0;
  CachedTexture tex;
  AtlasPage* page = nullptr;  // null: a texture of its own
  size_t bytes = 0;
  uint64_t lastUse = 0;
  bool preview = false;  // pending: the full raster is being made on a worker
};

struct SpriteEntry {
  bool resolved = false;
  bool hasBackdrop = false;  // its first shape is an opaque rectangle over the whole picture
  Color backdrop;
  std::vector<std::pair<int, int>> queuedAhead;  // raster sizes asked for by prefetchAhead, not yet in
  bool failed = false;
  bool svg = false;
  bool blank = false;  // an SVG without shapes: draws nothing
  std::string path;
  std::string data;
  Vec2 size;
  SDL_Surface* png = nullptr;
  std::vector<SpriteVariant> variants;
};

/// A sprite rasterized off the renderer: the visible part of a full raster, or what went wrong.
struct Raster {
  SDL_Surface* pixels = nullptr;
  SDL_Rect visible{0, 0, 0, 0};
  int fullWidth = 0, fullHeight = 0;
  bool opaque = false;
  bool rasterized = false;
  std::string error;
};

struct TextVariant {
  SDL_Renderer* renderer = nullptr;
  bool bold = false;
  int pixelSize = 0, wrap = 0, align = 0;
  CachedTexture tex;
  AtlasPage* page = nullptr;
  size_t bytes = 0;
  uint64_t lastUse = 0;
};

std::string& rootOverride() {
  static std::string r;
  return r;
}

bool fileExists(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return f.good();
}

int roundUpToStep(float v) {
  int n = static_cast<int>(std::ceil(v - 1e-3f));
  if (n < 1) n = 1;
  return (n + AssetCache::kSizeStep - 1) / AssetCache::kSizeStep * AssetCache::kSizeStep;
}

// Reads a length attribute of the root element ("120", "120px"); locale-independent.
bool readNumber(std::string_view s, float& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == ',')) s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && out > 0 && std::isfinite(out);
}

std::string_view attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // A whole attribute name: preceded by white space, followed by '='.
    bool start = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
    size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (start && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        size_t close = tag.find(tag[q], q + 1);
        if (close != std::string_view::npos) return tag.substr(q + 1, close - q - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

// Whether the text holds a complete <svg ...> start tag.
bool hasSvgElement(const std::string& data) {
  size_t start = data.find("<svg");
  return start != std::string::npos && data.find('>', start) != std::string::npos;
}

// Whether a gradient of the document has exactly one stop. SDL_image's rasterizer reads past its
// colour table when it draws one and may crash, so such a document never reaches it.
bool hasSingleStopGradient(const std::string& data) {
  for (const std::string kind : {"linearGradient", "radialGradient"}) {
    for (size_t at = data.find("<" + kind); at != std::string::npos; at = data.find("<" + kind, at + 1)) {
      const size_t open = data.find('>', at);
      if (open == std::string::npos || data[open - 1] == '/') continue;
      const size_t close = data.find("</" + kind, open);
      int stops = 0;
      for (size_t s = data.find("<stop", open); s < close && stops < 2; s = data.find("<stop", s + 1)) ++stops;
      if (stops == 1) return true;
    }
  }
  return false;
}

// Whether the document has anything to draw. The rasterizer is never asked for a document
// without shapes: it fails on those, and leaks a little each time.
bool hasShapes(const std::string& data) {
  for (const char* tag : {"<path", "<rect", "<circle", "<ellipse", "<line", "<polyline", "<polygon"})
    if (data.find(tag) != std::string::npos) return true;
  return false;
}

// The size nanosvg gives a document: its width and height, else its view box.
bool svgSize(const std::string& data, Vec2& size) {
  size_t start = data.find("<svg");
  if (start == std::string::npos) return false;
  size_t end = data.find('>', start);
  if (end == std::string::npos) return false;
  std::string_view tag(data.data() + start, end - start);
  float w = 0, h = 0;
  if (readNumber(attribute(tag, "width"), w) && readNumber(attribute(tag, "height"), h)) {
    size = {w, h};
    return true;
  }
  std::string_view vb = attribute(tag, "viewBox");
  float v[4] = {};
  for (int i = 0; i < 4; ++i) {
    while (!vb.empty() && (vb.front() == ' ' || vb.front() == ',')) vb.remove_prefix(1);
    auto r = std::from_chars(vb.data(), vb.data() + vb.size(), v[i]);
    if (r.ec != std::errc()) return false;
    vb.remove_prefix(static_cast<size_t>(r.ptr - vb.data()));
  }
  if (v[2] <= 0 || v[3] <= 0) return false;
  size = {v[2], v[3]};
  return true;
}

// Reads "#rgb" or "#rrggbb".
bool readHexColour(std::string_view v, Color& out) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (v.empty() || v[0] != '#' || (v.size() != 4 && v.size() != 7)) return false;
  int c[6];
  for (size_t i = 1; i < v.size(); ++i)
    if ((c[i - 1] = hex(v[i])) < 0) return false;
  if (v.size() == 4) out = Color::rgba(c[0] * 17, c[1] * 17, c[2] * 17);
  else out = Color::rgba(c[0] * 16 + c[1], c[2] * 16 + c[3], c[4] * 16 + c[5]);
  return true;
}

// A background's colour: the solid fill of a first shape that is a rectangle covering the whole
// document. A picture drawn while its raster is made shows this instead of nothing.
bool backdropColour(const std::string& data, Vec2 size, Color& out) {
  size_t first = std::string::npos;
  for (const char* tag : {"<path", "<rect", "<circle", "<ellipse", "<line", "<polyline", "<polygon"})
    first = std::min(first, data.find(tag));
  if (first == std::string::npos || data.compare(first, 5, "<rect") != 0) return false;
  size_t end = data.find('>', first);
  if (end == std::string::npos) return false;
  std::string_view tag(data.data() + first, end - first);
  auto covers = [&](const char* name, float whole) {
    std::string_view v = attribute(tag, name);
    if (v == "100%") return true;
    float f = 0;
    return readNumber(v, f) && f >= whole - 0.5f;
  };
  auto at0 = [&](const char* name) {
    std::string_view v = attribute(tag, name);
    float f = 0;
    return v.empty() || v == "0" || (std::from_chars(v.data(), v.data() + v.size(), f).ec == std::errc() && f <= 0.5f);
  };
  return covers("width", size.x) && covers("height", size.y) && at0("x") && at0("y") &&
         attribute(tag, "opacity").empty() && attribute(tag, "fill-opacity").empty() &&
         readHexColour(attribute(tag, "fill"), out);
}

// Whether every pixel of an ARGB8888 surface is fully opaque.
bool fullyOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

SDL_Texture* makeTexture(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// A copy of s with a one-pixel border repeating its edge pixels, so filtering at the edge of a
// picture in an atlas never samples its neighbour.
SDL_Surface* extruded(SDL_Surface* s) {
  SDL_Surface* src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!src) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w + 2, src->h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    auto copy = [&](int sx, int sy, int w, int h, int dx, int dy) {
      SDL_Rect from{sx, sy, w, h}, to{dx, dy, w, h};
      SDL_BlitSurface(src, &from, out, &to);
    };
    int w = src->w, h = src->h;
    copy(0, 0, w, h, 1, 1);
    copy(0, 0, w, 1, 1, 0);
    copy(0, h - 1, w, 1, 1, h + 1);
    copy(0, 0, 1, h, 0, 1);
    copy(w - 1, 0, 1, h, w + 1, 1);
    copy(0, 0, 1, 1, 0, 0);
    copy(w - 1, 0, 1, 1, w + 1, 0);
    copy(0, h - 1, 1, 1, 0, h + 1);
    copy(w - 1, h - 1, 1, 1, w + 1, h + 1);
  }
  SDL_FreeSurface(src);
  return out;
}

// Finds room for a w x h block in a page: the lowest shelf tall enough without wasting much of
// its height, else a new shelf.
bool placeOnPage(AtlasPage& page, int w, int h, SDL_Point& at) {
  const int size = page.side;
  AtlasPage::Shelf* best = nullptr;
  for (auto& shelf : page.shelves)
    if (shelf.height >= h && shelf.height <= h + h / 4 + 8 && shelf.x + w <= size && (!best || shelf.height < best->height))
      best = &shelf;
  if (!best) {
    if (page.nextY + h > size || w > size) return false;
    page.shelves.push_back({page.nextY, h, 0});
    page.nextY += h;
    best = &page.shelves.back();
  }
  at = {best->x, best->y};
  best->x += w;
  return true;
}

// The raster size for a drawn size: one uniform scale covering both axes (the GPU squeezes the
// other), rounded up to the size step.
void rasterKey(const SpriteEntry& e, float pw, float ph, int& kw, int& kh) {
  if (!e.svg) {
    kw = e.png->w;
    kh = e.png->h;
    return;
  }
  float s = std::max(pw / e.size.x, ph / e.size.y);
  float w = e.size.x * s, h = e.size.y * s;
  float longest = std::max(w, h);
  if (longest > kMaxTextureSide) {
    w *= kMaxTextureSide / longest;
    h *= kMaxTextureSide / longest;
  }
  kw = std::min(roundUpToStep(w), kMaxTextureSide);
  kh = std::min(roundUpToStep(h), kMaxTextureSide);
}

// Rasterizes an SVG entry (or takes its PNG) and keeps only the visible part. Touches nothing
// shared, so it may run on a worker thread.
Raster rasterizeData(const std::string* svg, SDL_Surface* png, bool blank, int kw, int kh) {
  Raster r;
  if (blank) {
    r.fullWidth = kw;
    r.fullHeight = kh;
    return r;
  }
  SDL_Surface* surface = png;
  if (svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, kw, kh) : nullptr;
    if (rw) SDL_RWclose(rw);
    r.rasterized = true;
    if (!surface || surface->w <= 0 || surface->h <= 0) {
      if (surface) SDL_FreeSurface(surface);
      r.error = std::string("is not a readable SVG (") + IMG_GetError() + ")";
      return r;
    }
  }
  r.fullWidth = surface->w;
  r.fullHeight = surface->h;
  // Only the visible part is kept: a layer drawn in a whole-body frame is often a small patch
  // of it, and every transparent pixel drawn costs fill rate.
  r.visible = visibleBounds(surface);
  if (r.visible.w > 0 && r.visible.h > 0) {
    r.pixels = SDL_CreateRGBSurfaceWithFormat(0, r.visible.w, r.visible.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r.pixels) {
      SDL_BlendMode mode;
      SDL_GetSurfaceBlendMode(surface, &mode);
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, &r.visible, r.pixels, nullptr);
      SDL_SetSurfaceBlendMode(surface, mode);
      r.opaque = fullyOpaque(r.pixels);
    } else {
      r.error = std::string("could not be copied (") + SDL_GetError() + ")";
    }
  }
  if (svg) SDL_FreeSurface(surface);
  return r;
}

Raster rasterize(const SpriteEntry& e, int kw, int kh) {
  return rasterizeData(e.svg ? &e.data : nullptr, e.png, e.blank, kw, kh);
}

// Sprites covering at least this many pixels are, with background rasterization on, first
// shown from a quarter-size raster while the full one is made on a worker thread.
constexpr int kAsyncMinPixels = 256 * 256;

/// Rasterizes sprites on worker threads; results are picked up on the main thread. The queue
/// and results live in a block the threads share, so destroying the workers (at exit, or when
/// the renderer goes) drops what is queued and abandons what is being rasterized at once: a
/// thread still busy finishes its one raster into the shared block and then ends by itself.
class RasterWorkers {
 public:
  struct Job {
    std::string id;
    std::string svg;
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    int kw = 0, kh = 0;
    bool ahead = false;
    Raster raster;
  };

  ~RasterWorkers() {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->stop = true;
      shared_->queue.clear();
      for (auto& j : shared_->done)
        if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
      shared_->done.clear();
    }
    shared_->wake.notify_all();
    for (auto& t : threads_) t.detach();
  }

  /// Queues a job; a held queue only collects jobs until start().
  void push(Job job, bool held) {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->queue.push_back(std::move(job));
      if (held) return;
      startThreads();
    }
    shared_->wake.notify_one();
  }

  /// Sets the workers on what a held queue collected.
  void start() {
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->queue.empty()) return;
      startThreads();
    }
    shared_->wake.notify_all();
  }

  /// Moves the finished jobs to the end of out.
  void takeFinished(std::deque<Job>& out) {
    std::lock_guard lock(shared_->mutex);
    if (shared_->done.empty()) return;
    for (auto& j : shared_->done) out.push_back(std::move(j));
    shared_->done.clear();
  }

  bool idle() {
    std::lock_guard lock(shared_->mutex);
    return shared_->queue.empty() && shared_->busy == 0;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<Job> done;
    int busy = 0;
    bool stop = false;
    ~Shared() {
      for (auto& j : done)
        if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
    }
  };

  // Called with the mutex held.
  void startThreads() {
    if (!threads_.empty()) return;
    unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([s = shared_] { run(*s); });
  }

  static void run(Shared& s) {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(s.mutex);
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        if (s.stop) return;
        job = std::move(s.queue.front());
        s.queue.pop_front();
        ++s.busy;
      }
      job.raster = rasterizeData(&job.svg, nullptr, false, job.kw, job.kh);
      std::lock_guard lock(s.mutex);
      --s.busy;
      if (s.stop) {
        if (job.raster.pixels) SDL_FreeSurface(job.raster.pixels);
        return;
      }
      s.done.push_back(std::move(job));
    }
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::vector<std::thread> threads_;
};

}  // namespace

struct AssetCache::Impl {
  std::unordered_map<std::string, SpriteEntry, StringHash, std::equal_to<>> sprites;
  std::unordered_map<std::string, std::vector<TextVariant>, StringHash, std::equal_to<>> texts;
  std::vector<std::unique_ptr<AtlasPage>> spritePages;
  std::vector<std::unique_ptr<AtlasPage>> textPages;
  uint64_t tick = 0;
  uint64_t frameStart = 0;
  uint64_t previousFrameStart = 0;
  // The ticks at which the recent frames started, newest last.
  std::deque<uint64_t> frameStarts;
  size_t spriteBudget = size_t(256) << 20;
  size_t textBudget = size_t(48) << 20;
  Stats stats;
  bool textFailureReported = false;
  bool async = false;
  bool holdWorkers = false;
  // Bumped when a renderer's textures are released, so late results for it are dropped.
  uint64_t generation = 1;
  uint64_t textureVersion = 0;
  SDL_Renderer* screen = nullptr;
  float screenScale = 1.0f;
  std::unique_ptr<RasterWorkers> workers;
  // Rasters back from the workers, not yet textures: a frame makes textures of them only up to
  // its upload budget, the rest wait for the next frames.
  std::deque<RasterWorkers::Job> finished;
  // The raster whose texture is being filled in bands (fillsInBands), and the rows filled so far.
  struct Banded {
    RasterWorkers::Job job;
    SDL_Texture* texture = nullptr;
    int rows = 0;
  };
  std::unique_ptr<Banded> banded;
  // Bytes of pixels a band copies: a fraction of a millisecond on a software GL.
  static constexpr size_t kBandBytes = size_t(1) << 20;
  double uploadBudget = 0.004;
  // Sprites rasterized on this thread in the current frame, and how many may be.
  int frameRasters = 0;
  int frameRasterLimit = 4;

  SpriteEntry& entry(std::string_view id) {
    auto it = sprites.find(id);
    if (it == sprites.end()) it = sprites.emplace(std::string(id), SpriteEntry{}).first;
    return it->second;
  }

  void resolve(std::string_view id, SpriteEntry& e) {
    Stopwatch watch(stats.resolveSeconds);
    e.resolved = true;
    std::string base = AssetCache::root() + "/art/" + std::string(id);
    std::string svgPath = base + ".svg", pngPath = base + ".png";
    if (fileExists(svgPath)) {
      e.svg = true;
      e.path = svgPath;
      if (!readFile(svgPath, e.data)) {
        fail(id, e, "cannot be read");
        return;
      }
      if (!hasSvgElement(e.data)) {
        fail(id, e, "is not an SVG (no <svg> element)");
        return;
      }
      if (hasSingleStopGradient(e.data)) {
        fail(id, e, "has a gradient with a single stop, which the SVG loader cannot draw");
        return;
      }
      e.blank = !hasShapes(e.data);
      if (!svgSize(e.data, e.size)) {
        if (e.blank) {
          fail(id, e, "has neither shapes nor a size");
          return;
        }
        // Without a width and height or a view box SDL_image sizes the document by its shapes'
        // extent, which a stray coordinate makes gigabytes of pixels (and an empty extent leaks
        // inside it), so such a document is never handed to it. Every shipped sprite has a size.
        fail(id, e, "has no usable width and height or view box");
        return;
      }
      e.hasBackdrop = backdropColour(e.data, e.size, e.backdrop);
      return;
    }
    if (fileExists(pngPath)) {
      e.path = pngPath;
      e.png = IMG_Load(pngPath.c_str());
      if (!e.png || e.png->w <= 0 || e.png->h <= 0) {
        fail(id, e, std::string("is not a readable PNG (") + IMG_GetError() + ")");
        return;
      }
      e.size = {static_cast<float>(e.png->w), static_cast<float>(e.png->h)};
      return;
    }
    e.path = svgPath;
    fail(id, e, "does not exist (nor a .png beside it)");
  }

  void fail(std::string_view id, SpriteEntry& e, const std::string& why) {
    if (!e.failed) logError("sprite '", id, "': ", e.path, " ", why, "; it is drawn as nothing");
    e.failed = true;
  }

  // Puts a picture into an atlas page of the renderer (a new page when none has room); false
  // when it is too big for a page or the page cannot be made.
  bool pack(std::vector<std::unique_ptr<AtlasPage>>& pages, SDL_Renderer* r, SDL_Surface* s, CachedTexture& out,
            AtlasPage*& pageOut, size_t& newBytes, bool forLater) {
    newBytes = 0;
    if (s->w + 2 > AssetCache::kAtlasItemMax || s->h + 2 > AssetCache::kAtlasItemMax) return false;
    SDL_Point at{};
    AtlasPage* page = nullptr;
    // Writing into a page the renderer still reads for a frame in flight makes this thread wait
    // for that frame to be drawn (a software GL waits for its whole scene). So a page no recent
    // frame drew from comes first; then, for a picture drawn now, any page with room; a picture
    // for later rather gets a new page, which the pictures after it fill. Within each, the
    // newest page first: pictures asked for one after another (a frame's draw order) share a
    // page, so their draws batch.
    for (int pass = 0; pass < (forLater ? 1 : 2) && !page; ++pass)
      for (size_t i = pages.size(); i-- > 0;) {
        AtlasPage& p = *pages[i];
        if (p.renderer != r || (pass == 0 && p.lastDraw > previousFrameStart)) continue;
        if (placeOnPage(p, s->w + 2, s->h + 2, at)) {
          page = &p;
          break;
        }
      }
    if (!page) {
      // A phone-sized target draws everything at half the reference size or less, so a smaller
      // page holds as many pictures. A page costs its whole area however little it holds (the
      // driver clears it when it is made), so such a target gets the smallest page that still
      // takes the biggest picture, and a screen that needs more gets a second one.
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(r, &ow, &oh);
      int size = AssetCache::kAtlasPageSize;
      // Texts are small and few on a screen: their pages are a quarter of the area.
      if (&pages == &textPages) size /= 2;
      if (std::max(ow, oh) <= 1280) size = AssetCache::kAtlasItemMax;
      SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
      if (!t) return false;
      // The page is not cleared: nothing samples outside a picture's area and its copied edge.
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      auto p = std::make_unique<AtlasPage>();
      p->renderer = r;
      p->texture = t;
      p->side = size;
      p->bytes = static_cast<size_t>(size) * size * 4;
      newBytes = p->bytes;
      page = p.get();
      pages.push_back(std::move(p));
      ++stats.atlasPages;
      if (!placeOnPage(*page, s->w + 2, s->h + 2, at)) return false;
    }
    SDL_Surface* padded = extruded(s);
    if (!padded) return false;
    SDL_Rect dst{at.x, at.y, padded->w, padded->h};
    SDL_UpdateTexture(page->texture, &dst, padded->pixels, padded->pitch);
    SDL_FreeSurface(padded);
    out.texture = page->texture;
    out.area = {at.x + 1, at.y + 1, s->w, s->h};
    pageOut = page;
    page->lastUse = tick;
    if (!forLater) page->lastDraw = tick;
    return true;
  }

  // Frees the least recently used textures (own textures and whole atlas pages) not used in the
  // current frame (or, with a cutoff, last used before that tick) until incoming more bytes fit
  // the budget.
  template <class Map, class Variants>
  void evict(Map& map, Variants variantsOf, std::vector<std::unique_ptr<AtlasPage>>& pages, size_t& used,
             size_t& count, size_t budget, size_t incoming, uint64_t cutoff = 0) {
    const uint64_t newest = cutoff ? cutoff - 1 : frameStart;
    while (used + incoming > budget) {
      uint64_t oldest = std::numeric_limits<uint64_t>::max();
      AtlasPage* page = nullptr;
      decltype(&variantsOf(map.begin()->second)) list = nullptr;
      size_t index = 0;
      for (auto& p : pages)
        if (p->lastUse <= newest && p->lastUse < oldest) {
          oldest = p->lastUse;
          page = p.get();
        }
      for (auto& kv : map) {
        auto& vs = variantsOf(kv.second);
        for (size_t i = 0; i < vs.size(); ++i)
          if (!vs[i].page && vs[i].tex.texture && vs[i].lastUse <= newest && vs[i].lastUse < oldest) {
            oldest = vs[i].lastUse;
            page = nullptr;
            list = &vs;
            index = i;
          }
      }
      if (list) {
        auto& v = (*list)[index];
        SDL_DestroyTexture(v.tex.texture);
        used -= v.bytes;
        --count;
        list->erase(list->begin() + static_cast<long>(index));
      } else if (page) {
        dropPage(map, variantsOf, pages, page, used, count);
      } else {
        return;  // everything left is in use this frame
      }
      ++stats.evictions;
      ++textureVersion;
    }
  }

  template <class Map, class Variants>
  void dropPage(Map& map, Variants variantsOf, std::vector<std::unique_ptr<AtlasPage>>& pages, AtlasPage* page,
                size_t& used, size_t& count) {
    for (auto& kv : map)
      std::erase_if(variantsOf(kv.second), [&](auto& v) {
        if (v.page != page) return false;
        --count;
        return true;
      });
    SDL_DestroyTexture(page->texture);
    used -= page->bytes;
    --stats.atlasPages;
    std::erase_if(pages, [&](const std::unique_ptr<AtlasPage>& p) { return p.get() == page; });
  }

  SpriteVariant* find(SpriteEntry& e, SDL_Renderer* r, int kw, int kh) {
    for (auto& v : e.variants)
      if (v.renderer == r && v.keyWidth == kw && v.keyHeight == kh) return &v;
    return nullptr;
  }

  // Turns a raster into a cached texture of the renderer (main thread); consumes the raster.
  const CachedTexture* install(SDL_Renderer* renderer, std::string_view id, SpriteEntry& e, int kw, int kh,
                               Raster& r, bool preview = false, bool forLater = false, SDL_Texture** premade = nullptr) {
    if (r.rasterized) ++stats.rasterizations;
    if (!r.error.empty()) {
      if (r.pixels) SDL_FreeSurface(r.pixels);
      r.pixels = nullptr;
      fail(id, e, r.error);
      return nullptr;
    }
    SpriteVariant v;
    v.renderer = renderer;
    v.keyWidth = kw;
    v.keyHeight = kh;
    v.lastUse = ++tick;
    v.preview = preview;
    v.tex.fullWidth = r.fullWidth;
    v.tex.fullHeight = r.fullHeight;
    v.tex.width = r.visible.w;
    v.tex.height = r.visible.h;
    v.tex.trimX = r.visible.x;
    v.tex.trimY = r.visible.y;
    v.tex.pending = preview;
    v.tex.hasPlaceholder = preview && e.hasBackdrop;
    v.tex.placeholder = e.backdrop;
    bool ok = true;
    if (r.pixels) {
      ok = upload(false, renderer, r.pixels, v.tex, v.page, v.bytes, forLater, premade);
      // An opaque picture with a texture of its own (a background) is drawn without blending.
      v.tex.opaque = r.opaque && !v.page;
      SDL_FreeSurface(r.pixels);
      r.pixels = nullptr;
    }
    if (!ok) {
      fail(id, e, std::string("could not be made a texture (") + SDL_GetError() + ")");
      return nullptr;
    }
    ++stats.spriteTextures;
    e.variants.push_back(v);
    return &e.variants.back().tex;
  }

  static bool queuedAheadFor(const SpriteEntry& e, int kw, int kh) {
    return std::find(e.queuedAhead.begin(), e.queuedAhead.end(), std::make_pair(kw, kh)) != e.queuedAhead.end();
  }

  // Whether a miss is left to the workers (the variant stands pending meanwhile): with
  // background rasterization, a big sprite, and on the screen one already on its way from
  // prefetchAhead or any past the few a frame rasterizes itself (a picture drawn off screen,
  // a photo, is made whole at once). Counts the ones the screen's frame rasterizes.
  bool wantsPreview(const SpriteEntry& e, SDL_Renderer* renderer, int kw, int kh) {
    if (!async || !e.svg || e.blank) return false;
    if (kw * kh >= kAsyncMinPixels) return true;
    if (renderer != screen) return false;
    if (queuedAheadFor(e, kw, kh) || frameRasters >= frameRasterLimit) return true;
    ++frameRasters;
    return false;
  }

  void queueFull(std::string_view id, const SpriteEntry& e, SDL_Renderer* renderer, int kw, int kh,
                 bool ahead = false) {
    if (!workers) workers = std::make_unique<RasterWorkers>();
    RasterWorkers::Job job;
    job.ahead = ahead;
    job.id = std::string(id);
    job.svg = e.data;
    job.renderer = renderer;
    job.generation = generation;
    job.kw = kw;
    job.kh = kh;
    workers->push(std::move(job), holdWorkers);
  }

  void dropFinished() {
    for (auto& j : finished)
      if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
    finished.clear();
    if (banded) {
      if (banded->texture) SDL_DestroyTexture(banded->texture);
      if (banded->job.raster.pixels) SDL_FreeSurface(banded->job.raster.pixels);
      banded.reset();
    }
  }

  // Whether a raster back from the workers gets a texture of its own big enough to be filled in
  // bands over frames rather than in one go.
  static bool fillsInBands(const RasterWorkers::Job& job) {
    const SDL_Surface* s = job.raster.pixels;
    if (!s || !job.raster.error.empty() || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool ownTexture = s->w + 2 > AssetCache::kAtlasItemMax || s->h + 2 > AssetCache::kAtlasItemMax;
    return ownTexture && static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) > kBandBytes;
  }

  // Starts filling the next raster's texture in bands (false when it cannot be made here; the
  // raster is then made a texture in one go).
  bool startBands() {
    RasterWorkers::Job& job = finished.front();
    SDL_Surface* s = job.raster.pixels;
    SDL_Texture* t = SDL_CreateTexture(job.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    banded = std::make_unique<Banded>();
    banded->job = std::move(finished.front());
    banded->texture = t;
    finished.pop_front();
    return true;
  }

  // Copies the next band of rows into the banded texture; true once every row is in.
  bool fillBand() {
    SDL_Surface* s = banded->job.raster.pixels;
    const int rows = std::max(1, static_cast<int>(kBandBytes / static_cast<size_t>(s->pitch)));
    const int h = std::min(rows, s->h - banded->rows);
    const SDL_Rect band{0, banded->rows, s->w, h};
    {
      Stopwatch watch(stats.uploadSeconds);
      SDL_UpdateTexture(banded->texture, &band, static_cast<const Uint8*>(s->pixels) + banded->rows * s->pitch,
                        s->pitch);
    }
    banded->rows += h;
    return banded->rows >= s->h;
  }

  // Makes textures of the rasters back from the workers: fills the pending variants draws made
  // and installs the ones asked for ahead of need. Making a texture costs this thread time (a
  // copy into the renderer's memory), so a frame spends at most the upload budget on them,
  // whatever arrives at once; the rest wait for the next frames, their sprites still pending.
  void collectFinished(bool all = false) {
    if (workers) workers->takeFinished(finished);
    if (finished.empty() && !banded) return;
    const auto start = std::chrono::steady_clock::now();
    bool uploaded = false;
    while (!finished.empty() || banded) {
      if (!all && uploaded &&
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= uploadBudget)
        break;
      // A texture of several megabytes costs more than a frame's budget to fill at once (a
      // photo-sized backdrop: 5 ms on a software GL), so it is filled a band at a time over the
      // frames' budgets and settled as any raster once full, its sprite pending meanwhile.
      if (!banded && !all && fillsInBands(finished.front()) && startBands()) {
        uploaded = true;
        continue;
      }
      SDL_Texture* premade = nullptr;
      RasterWorkers::Job job;
      if (banded) {
        uploaded = true;
        if (!fillBand()) continue;
        job = std::move(banded->job);
        premade = banded->texture;
        banded.reset();
      } else {
        job = std::move(finished.front());
        finished.pop_front();
        if (job.raster.pixels) uploaded = true;
      }
      settle(job, premade);
      // A raster that turned stale while its texture was filled leaves the texture unused.
      if (premade) SDL_DestroyTexture(premade);
    }
  }

  // Makes a texture of one raster back from the workers (or takes the premade one, filled with
  // its pixels, which it then sets to null): fills the pending variant or installs it.
  void settle(RasterWorkers::Job& job, SDL_Texture*& premade) {
    auto it = sprites.find(std::string_view(job.id));
    // A raster asked for before the cache was emptied or the renderer went is stale: it
    // leaves the entry's new requests alone.
    if (job.ahead && it != sprites.end() && job.generation == generation) {
      std::erase(it->second.queuedAhead, std::make_pair(job.kw, job.kh));
      // Asked for ahead of need: it becomes a variant of its own, or fills the pending one a
      // draw made meanwhile (below).
      if (!it->second.failed && !find(it->second, job.renderer, job.kw, job.kh)) {
        if (job.raster.rasterized) ++stats.rasterizationsAhead;
        install(job.renderer, job.id, it->second, job.kw, job.kh, job.raster, false, true, &premade);
        return;
      }
    }
    SpriteVariant* v = it == sprites.end() || job.generation != generation
                           ? nullptr
                           : find(it->second, job.renderer, job.kw, job.kh);
    if (!v || !v->preview || !job.raster.error.empty() || !job.raster.pixels) {
      if (v) {
        // A picture with nothing visible is done too; one that failed is logged.
        v->preview = false;
        v->tex.pending = false;
        if (!job.raster.error.empty()) fail(job.id, it->second, job.raster.error);
      }
      if (job.raster.pixels) SDL_FreeSurface(job.raster.pixels);
      return;
    }
    ++stats.rasterizations;
    CachedTexture tex;
    AtlasPage* page = nullptr;
    size_t bytes = 0;
    bool ok = upload(false, job.renderer, job.raster.pixels, tex, page, bytes, false, &premade);
    SDL_FreeSurface(job.raster.pixels);
    // The upload may have evicted textures; look the variant up again.
    v = find(it->second, job.renderer, job.kw, job.kh);
    if (!ok) return;
    if (!v) {
      if (!page && tex.texture) SDL_DestroyTexture(tex.texture);
      stats.spriteBytes -= bytes;
      return;
    }
    if (!v->page && v->tex.texture) SDL_DestroyTexture(v->tex.texture);
    stats.spriteBytes -= v->bytes;
    tex.fullWidth = job.raster.fullWidth;
    tex.fullHeight = job.raster.fullHeight;
    tex.width = job.raster.visible.w;
    tex.height = job.raster.visible.h;
    tex.trimX = job.raster.visible.x;
    tex.trimY = job.raster.visible.y;
    tex.opaque = job.raster.opaque && !page;
    tex.pending = false;
    v->tex = tex;
    v->page = page;
    v->bytes = bytes;
    v->preview = false;
  }

  // A miss: the full raster, or with background rasterization for a big sprite a pending
  // variant now and the full raster from a worker later.
  static Raster rasterFor(const SpriteEntry& e, int kw, int kh, bool preview) {
    if (!preview) return rasterize(e, kw, kh);
    // Nothing is rasterized here: the variant stands pending until a worker has the pixels.
    Raster pending;
    pending.fullWidth = kw;
    pending.fullHeight = kh;
    return pending;
  }

  static std::vector<SpriteVariant>& spriteVariants(SpriteEntry& e) { return e.variants; }
  static std::vector<TextVariant>& textVariants(std::vector<TextVariant>& v) { return v; }

  void evictSprites(size_t incoming) {
    evict(sprites, spriteVariants, spritePages, stats.spriteBytes, stats.spriteTextures, spriteBudget, incoming);
  }
  void evictTexts(size_t incoming) {
    evict(texts, textVariants, textPages, stats.textBytes, stats.textTextures, textBudget, incoming);
    std::erase_if(texts, [](const auto& kv) { return kv.second.empty(); });
  }

  // Makes the texture of a picture: into an atlas page when small, else its own.
  bool upload(bool text, SDL_Renderer* r, SDL_Surface* s, CachedTexture& tex, AtlasPage*& page, size_t& bytes,
              bool forLater = false, SDL_Texture** premade = nullptr) {
    Stopwatch watch(stats.uploadSeconds);
    ++stats.uploads;
    stats.uploadBytes += static_cast<uint64_t>(s->w) * static_cast<uint64_t>(s->h) * 4;
    ++textureVersion;
    size_t& used = text ? stats.textBytes : stats.spriteBytes;
    auto& pages = text ? textPages : spritePages;
    size_t pageBytes = 0;
    if (!(premade && *premade) && pack(pages, r, s, tex, page, pageBytes, forLater)) {
      used += pageBytes;
      bytes = 0;
      // A new page may take the cache over its budget; older textures make room.
      if (pageBytes && text) evictTexts(0);
      else if (pageBytes) evictSprites(0);
      return true;
    }
    used += pageBytes;
    page = nullptr;
    bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
    if (text) evictTexts(bytes);
    else evictSprites(bytes);
    // A texture already filled with the picture's pixels (in bands, over frames) is taken as it is.
    if (premade && *premade) {
      tex.texture = *premade;
      *premade = nullptr;
    } else {
      tex.texture = makeTexture(r, s);
    }
    tex.area = {0, 0, s->w, s->h};
    if (!tex.texture) return false;
    used += bytes;
    return true;
  }

  void releaseAll(SDL_Renderer* renderer) {
    ++textureVersion;
    for (auto& [id, e] : sprites)
      std::erase_if(e.variants, [&](SpriteVariant& v) {
        if (renderer && v.renderer != renderer) return false;
        if (!v.page && v.tex.texture) SDL_DestroyTexture(v.tex.texture);
        stats.spriteBytes -= v.bytes;
        --stats.spriteTextures;
        return true;
      });
    for (auto& [str, list] : texts)
      std::erase_if(list, [&](TextVariant& v) {
        if (renderer && v.renderer != renderer) return false;
        if (!v.page && v.tex.texture) SDL_DestroyTexture(v.tex.texture);
        stats.textBytes -= v.bytes;
        --stats.textTextures;
        return true;
      });
    std::erase_if(texts, [](const auto& kv) { return kv.second.empty(); });
    for (auto* pages : {&spritePages, &textPages}) {
      size_t& used = pages == &spritePages ? stats.spriteBytes : stats.textBytes;
      std::erase_if(*pages, [&](const std::unique_ptr<AtlasPage>& p) {
        if (renderer && p->renderer != renderer) return false;
        SDL_DestroyTexture(p->texture);
        used -= p->bytes;
        --stats.atlasPages;
        return true;
      });
    }
  }
};

AssetCache& AssetCache::get() {
  static AssetCache cache;
  return cache;
}

AssetCache::AssetCache() : impl_(std::make_unique<Impl>()) {}

// Textures are not destroyed here: at exit their renderer is usually gone already (and took
// them with it); backends release theirs through releaseRenderer before destroying a renderer.
AssetCache::~AssetCache() {
  impl_->dropFinished();
  for (auto& [id, e] : impl_->sprites)
    if (e.png) SDL_FreeSurface(e.png);
}

std::string AssetCache::root() {
  if (!rootOverride().empty()) return rootOverride();
  if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) return env;
  return VELMORA_ASSET_DIR;
}

void AssetCache::setRoot(const std::string& dir) {
  rootOverride() = dir;
  get().clear();
}

std::string AssetCache::spritePath(std::string_view id) {
  if (id.empty()) return {};
  if (auto it = impl_->sprites.find(id); it != impl_->sprites.end() && it->second.resolved)
    return fileExists(it->second.path) ? it->second.path : std::string();
  // Asking whether a file is there reads nothing: the level files check every picture they
  // name, and holding each one's text from then on would keep megabytes nobody draws.
  const std::string base = root() + "/art/" + std::string(id);
  for (const char* ext : {".svg", ".png"})
    if (fileExists(base + ext)) return base + ext;
  return {};
}

bool AssetCache::spriteSize(std::string_view id, Vec2& size) {
  if (id.empty()) return false;
  SpriteEntry& e = impl_->entry(id);
  if (!e.resolved) impl_->resolve(id, e);
  if (e.failed) return false;
  size = e.size;
  return true;
}

const CachedTexture* AssetCache::sprite(SDL_Renderer* renderer, std::string_view id, float pw, float ph) {
  if (id.empty() || !renderer || !(pw > 0.5f) || !(ph > 0.5f)) return nullptr;
  Impl& m = *impl_;
  SpriteEntry& e = m.entry(id);
  if (!e.resolved) m.resolve(id, e);
  if (e.failed) return nullptr;
  int kw, kh;
  rasterKey(e, pw, ph, kw, kh);
  if (SpriteVariant* v = m.find(e, renderer, kw, kh)) {
    v->lastUse = ++m.tick;
    if (v->page) v->page->lastUse = v->page->lastDraw = m.tick;
    if (v->tex.pending) ++m.stats.pendingDraws;
    return &v->tex;
  }
  const bool preview = m.wantsPreview(e, renderer, kw, kh);
  Raster r;
  {
    Stopwatch watch(m.stats.rasterSeconds);
    r = Impl::rasterFor(e, kw, kh, preview);
  }
  const CachedTexture* t = m.install(renderer, id, e, kw, kh, r, preview);
  if (t && preview && !(renderer == m.screen && Impl::queuedAheadFor(e, kw, kh))) m.queueFull(id, e, renderer, kw, kh);
  if (t && t->pending) ++m.stats.pendingDraws;
  return t;
}

void AssetCache::prefetch(SDL_Renderer* renderer, const std::vector<SpriteRequest>& requests, bool forLater) {
  if (!renderer) return;
  Impl& m = *impl_;
  struct Job {
    std::string_view id;
    SpriteEntry* entry;
    int kw, kh;
    Raster raster;
    bool preview = false;
  };
  std::vector<Job> jobs;
  for (auto& q : requests) {
    if (q.id.empty() || !(q.pixelWidth > 0.5f) || !(q.pixelHeight > 0.5f)) continue;
    SpriteEntry& e = m.entry(q.id);
    if (!e.resolved) m.resolve(q.id, e);
    if (e.failed || !e.svg) continue;
    int kw, kh;
    rasterKey(e, q.pixelWidth, q.pixelHeight, kw, kh);
    if (m.find(e, renderer, kw, kh)) continue;
    bool queued = false;
    for (auto& j : jobs)
      if (j.entry == &e && j.kw == kw && j.kh == kh) queued = true;
    if (!queued) jobs.push_back({q.id, &e, kw, kh, {}, m.wantsPreview(e, renderer, kw, kh)});
  }
  if (jobs.empty()) return;
  // Rasterizing is pure CPU work on private surfaces, so it spreads over threads; making the
  // textures stays on this thread, which owns the renderer.
  unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  size_t workers = std::min<size_t>({jobs.size(), hw, 8});
  auto work = [&](Job& j) { j.raster = Impl::rasterFor(*j.entry, j.kw, j.kh, j.preview); };
  {
    Stopwatch watch(m.stats.rasterSeconds);
    if (workers <= 1) {
      for (auto& j : jobs) work(j);
    } else {
      std::atomic<size_t> next{0};
      std::vector<std::thread> pool;
      for (size_t w = 0; w < workers; ++w)
        pool.emplace_back([&] {
          for (size_t i; (i = next.fetch_add(1)) < jobs.size();) work(jobs[i]);
        });
      for (auto& t : pool) t.join();
    }
  }
  for (auto& j : jobs)
    if (m.install(renderer, j.id, *j.entry, j.kw, j.kh, j.raster, j.preview, forLater) && j.preview &&
        !(renderer == m.screen && Impl::queuedAheadFor(*j.entry, j.kw, j.kh)))
      m.queueFull(j.id, *j.entry, renderer, j.kw, j.kh);
}

void AssetCache::prefetchAhead(const std::vector<SpriteRequest>& requests, bool drawnPixels) {
  Impl& m = *impl_;
  if (!m.async || !m.screen) return;
  const float scale = drawnPixels ? 1.0f : m.screenScale;
  for (auto& q : requests) {
    if (q.id.empty() || !(q.pixelWidth > 0.5f) || !(q.pixelHeight > 0.5f)) continue;
    SpriteEntry& e = m.entry(q.id);
    if (!e.resolved) m.resolve(q.id, e);
    if (e.failed || !e.svg || e.blank) continue;
    int kw, kh;
    rasterKey(e, q.pixelWidth * scale, q.pixelHeight * scale, kw, kh);
    if (m.find(e, m.screen, kw, kh) || Impl::queuedAheadFor(e, kw, kh)) continue;
    e.queuedAhead.emplace_back(kw, kh);
    m.queueFull(q.id, e, m.screen, kw, kh, true);
  }
}

void AssetCache::setScreen(SDL_Renderer* renderer, float mappingScale) {
  impl_->screen = renderer;
  impl_->screenScale = mappingScale;
}

SDL_Renderer* AssetCache::screen() const { return impl_->screen; }

const CachedTexture* AssetCache::text(SDL_Renderer* renderer, std::string_view str, bool bold, int pixelSize,
                                      int wrapWidth, int align, bool forLater) {
  if (str.empty() || !renderer || pixelSize <= 0) return nullptr;
  Impl& m = *impl_;
  auto it = m.texts.find(str);
  if (it != m.texts.end())
    for (auto& v : it->second)
      if (v.renderer == renderer && v.bold == bold && v.pixelSize == pixelSize && v.wrap == wrapWidth &&
          v.align == align) {
        v.lastUse = ++m.tick;
        if (v.page) {
          v.page->lastUse = m.tick;
          if (!forLater) v.page->lastDraw = m.tick;
        }
        return &v.tex;
      }

  std::string key(str);
  SDL_Surface* surface = nullptr;
  {
    Stopwatch watch(m.stats.textSeconds);
    TTF_Font* font = FontLibrary::get().font(bold, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    surface = TTF_RenderUTF8_Blended_Wrapped(font, key.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
  }
  ++m.stats.textRenders;
  if (!surface) {
    // White space alone has no extent; only real failures are worth a line.
    bool blank = key.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!blank && !m.textFailureReported) logError("text: cannot render '", key, "': ", TTF_GetError());
    if (!blank) m.textFailureReported = true;
    return nullptr;
  }
  TextVariant v;
  v.renderer = renderer;
  v.bold = bold;
  v.pixelSize = pixelSize;
  v.wrap = wrapWidth;
  v.align = align;
  v.lastUse = ++m.tick;
  v.tex.width = v.tex.fullWidth = surface->w;
  v.tex.height = v.tex.fullHeight = surface->h;
  bool ok = m.upload(true, renderer, surface, v.tex, v.page, v.bytes, forLater);
  SDL_FreeSurface(surface);
  if (!ok) {
    if (!m.textFailureReported) logError("text: cannot make a texture for '", key, "': ", SDL_GetError());
    m.textFailureReported = true;
    return nullptr;
  }
  ++m.stats.textTextures;
  auto& list = m.texts[key];
  list.push_back(v);
  return &list.back().tex;
}

void AssetCache::beginFrame() {
  impl_->previousFrameStart = impl_->frameStart;
  impl_->frameStart = impl_->tick;
  impl_->frameStarts.push_back(impl_->tick);
  if (impl_->frameStarts.size() > kTrimFramesMax) impl_->frameStarts.pop_front();
  impl_->frameRasters = 0;
  impl_->collectFinished();
}

void AssetCache::setBackgroundRasterization(bool on) { impl_->async = on; }

bool AssetCache::backgroundRasterization() const { return impl_->async; }

void AssetCache::setFrameLimits(int rastersPerFrame, double uploadSecondsPerFrame) {
  impl_->frameRasterLimit = std::max(0, rastersPerFrame);
  impl_->uploadBudget = std::max(0.0, uploadSecondsPerFrame);
}

void AssetCache::holdBackgroundWork(bool hold) {
  impl_->holdWorkers = hold;
  if (!hold && impl_->workers) impl_->workers->start();
}

bool AssetCache::backgroundIdle() const { return !impl_->workers || impl_->workers->idle(); }

size_t AssetCache::uploadsWaiting() const { return impl_->finished.size() + (impl_->banded ? 1 : 0); }

void AssetCache::cancelBackgroundWork() {
  Impl& m = *impl_;
  m.workers.reset();
  m.dropFinished();
  // Pending variants are forgotten (they hold no texture), so a later draw asks again.
  for (auto& [id, e] : m.sprites) {
    e.queuedAhead.clear();
    std::erase_if(e.variants, [&](const SpriteVariant& v) {
      if (!v.preview) return false;
      if (!v.page && v.tex.texture) SDL_DestroyTexture(v.tex.texture);
      m.stats.spriteBytes -= v.bytes;
      --m.stats.spriteTextures;
      return true;
    });
  }
}

void AssetCache::releaseRenderer(SDL_Renderer* renderer) {
  if (!renderer) return;
  RegionRasters::get().releaseRenderer(renderer);
  // What came back is settled first (all of it: the generation below makes the rest stale).
  impl_->collectFinished(true);
  ++impl_->generation;
  impl_->releaseAll(renderer);
  // Rasters still in flight are dropped when they arrive; what was asked for ahead is asked anew.
  for (auto& [id, e] : impl_->sprites) e.queuedAhead.clear();
  if (impl_->screen == renderer) impl_->screen = nullptr;
}

void AssetCache::clear() {
  Impl& m = *impl_;
  ++m.generation;
  m.dropFinished();
  m.releaseAll(nullptr);
  m.screen = nullptr;
  for (auto& [id, e] : m.sprites)
    if (e.png) SDL_FreeSurface(e.png);
  m.sprites.clear();
  m.texts.clear();
}

size_t AssetCache::release(std::string_view id) {
  Impl& m = *impl_;
  auto it = m.sprites.find(id);
  if (it == m.sprites.end()) return 0;
  SpriteEntry& e = it->second;
  const size_t before = m.stats.spriteBytes;
  std::vector<AtlasPage*> touched;
  for (SpriteVariant& v : e.variants) {
    if (v.page) touched.push_back(v.page);
    else if (v.tex.texture) SDL_DestroyTexture(v.tex.texture);
    m.stats.spriteBytes -= v.bytes;
    --m.stats.spriteTextures;
  }
  e.variants.clear();
  // A page's room is not reused (its shelves only grow), but a page nothing is drawn from any
  // more is a whole texture to give back.
  for (AtlasPage* page : touched) {
    bool used = false;
    for (auto& [otherId, other] : m.sprites)
      for (const SpriteVariant& v : other.variants) used = used || v.page == page;
    if (!used && std::any_of(m.spritePages.begin(), m.spritePages.end(),
                             [&](const std::unique_ptr<AtlasPage>& p) { return p.get() == page; })) {
      SDL_DestroyTexture(page->texture);
      m.stats.spriteBytes -= page->bytes;
      --m.stats.atlasPages;
      std::erase_if(m.spritePages, [&](const std::unique_ptr<AtlasPage>& p) { return p.get() == page; });
    }
  }
  // A raster on its way for it still lands (someone asked for it ahead); the file's text is read
  // again when it is next drawn.
  if (e.svg && e.queuedAhead.empty()) {
    e.resolved = false;
    e.data.clear();
    e.data.shrink_to_fit();
  }
  ++m.textureVersion;
  return before - m.stats.spriteBytes;
}

size_t AssetCache::trimUnused(int frames) {
  Impl& m = *impl_;
  if (frames < 1 || static_cast<size_t>(frames) > m.frameStarts.size()) return 0;
  // Used at or after the start of the frame `frames` frames ago: kept.
  const uint64_t cutoff = m.frameStarts[m.frameStarts.size() - static_cast<size_t>(frames)] + 1;
  const size_t before = m.stats.spriteBytes + m.stats.textBytes;
  m.evict(m.sprites, Impl::spriteVariants, m.spritePages, m.stats.spriteBytes, m.stats.spriteTextures, 0, 0, cutoff);
  m.evict(m.texts, Impl::textVariants, m.textPages, m.stats.textBytes, m.stats.textTextures, 0, 0, cutoff);
  std::erase_if(m.texts, [](const auto& kv) { return kv.second.empty(); });
  return before - (m.stats.spriteBytes + m.stats.textBytes);
}

std::pair<size_t, size_t> AssetCache::budgetForMemory(int memoryMB) {
  // A 32nd of the device's memory for pictures and a quarter of that for texts, within what a
  // small phone can spare and what a screen of this game ever draws.
  const size_t mb = static_cast<size_t>(std::max(0, memoryMB));
  const size_t sprites = std::clamp<size_t>(mb / 32, 32, 160);
  return {sprites << 20, std::clamp<size_t>(sprites / 4, 8, 40) << 20};
}

void AssetCache::setBudget(size_t spriteBytes, size_t textBytes) {
  impl_->spriteBudget = spriteBytes;
  impl_->textBudget = textBytes;
}

AssetCache::Stats AssetCache::stats() const { return impl_->stats; }

uint64_t AssetCache::textureVersion() const { return impl_->textureVersion; }

std::vector<std::pair<int, int>> AssetCache::cachedSizes(std::string_view id) const {
  std::vector<std::pair<int, int>> out;
  auto it = impl_->sprites.find(id);
  if (it != impl_->sprites.end())
    for (auto& v : it->second.variants) out.emplace_back(v.keyWidth, v.keyHeight);
  return out;
}

}  // namespace engine
