/*
 * Rasterizes parts of SVG sprites at a requested pixel size and keeps them as textures, looked up
 * by renderer and request. A find first turns finished worker rasters into textures, then searches
 * the entries; on a miss it rewrites the SVG's root tag to show just the region and rasterizes
 * that, at once or on a worker, as AssetCache's background setting says. Workers share a
 * mutex-guarded queue and result list with the calling thread and touch no textures, entries or
 * byte counts.
 */
#include "engine/assets/RegionRasters.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/RasterFiles.h"

namespace engine {

namespace {

// Longest side a request may ask for, in pixels; find answers null to anything larger.
constexpr int kMaxSide = 4096;
constexpr int kWorkers = 2;

// Shortest text that reads back as the same float, with a '.' whatever the locale, as a view box
// needs: 0.5 gives "0.5".
std::string number(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of an attribute of a tag (empty when absent); the name must stand on its own, so
// "width" is not found inside "stroke-width".
std::string_view attributeValue(std::string_view tag, std::string_view name, size_t* from = nullptr,
                                size_t* to = nullptr) {
  // In `<svg width="10"` the name is found at 5, so from is 4 (the space before it) and to is 15
  // (just past the closing quote). Erasing that range removes the attribute with its separator.
  for (size_t p = tag.find(name); p != std::string_view::npos; p = tag.find(name, p + 1)) {
    if (p == 0 || !isSpace(tag[p - 1])) continue;
    size_t q = p + name.size();
    while (q < tag.size() && isSpace(tag[q])) ++q;
    if (q >= tag.size() || tag[q] != '=') continue;
    ++q;
    while (q < tag.size() && isSpace(tag[q])) ++q;
    if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
    const size_t end = tag.find(tag[q], q + 1);
    if (end == std::string_view::npos) return {};
    if (from) *from = p - 1;
    if (to) *to = end + 1;
    return tag.substr(q + 1, end - q - 1);
  }
  return {};
}

// Pixels trimmed to their visible part, owned by whoever holds the Raster. Null pixels without
// failed mean that the region is fully transparent, which is a valid result.
struct Raster {
  SDL_Surface* pixels = nullptr;
  SDL_Rect visible{0, 0, 0, 0};
  bool failed = false;
};

// Touches nothing shared, so it runs on a worker as well.
Raster rasterize(const std::string& svg, int w, int h) {
  Raster r;
  // The stream reads the string's own memory without copying it, so svg must stay alive until the
  // stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* full = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!full) {
    r.failed = true;
    return r;
  }
  // One known 32-bit format with alpha lets visibleBounds read the pixels, and makes the 4 bytes a
  // pixel counted in install hold.
  SDL_Surface* argb =
      full->format->format == SDL_PIXELFORMAT_ARGB8888 ? full : SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != full) SDL_FreeSurface(full);
  if (!argb) {
    r.failed = true;
    return r;
  }
  r.visible = visibleBounds(argb);
  if (r.visible.w > 0) {
    r.pixels = SDL_CreateRGBSurfaceWithFormat(0, r.visible.w, r.visible.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r.pixels) {
      // Copies colour and alpha unchanged; blending onto the empty target would multiply the
      // colours by their alpha and darken soft edges.
      SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(argb, &r.visible, r.pixels, nullptr);
    } else {
      r.failed = true;
    }
  }
  SDL_FreeSurface(argb);
  return r;
}

// Without a World the frame stays 0, so no entry ever counts as old enough for evict.
uint64_t frameNow() { return World::exists() ? World::current().frameCount() : 0; }

}  // namespace

struct RegionRasters::Impl {
  struct Entry {
    SDL_Renderer* renderer = nullptr;
    RegionRequest request;
    CachedTexture tex;
    // Counted in used; 0 for an entry with nothing visible, which has no texture but still spares
    // a new raster.
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };
  struct Job {
    SDL_Renderer* renderer = nullptr;
    RegionRequest request;
    std::string svg;
    // The cache's generation when the job was queued; collect drops the job if the number has
    // moved on since.
    uint64_t generation = 0;
    Raster raster;
  };
  // The queue and results the workers share; the workers hold it too, so destroying the cache
  // (at exit) abandons a raster in flight instead of waiting for it.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue, done;
    bool stop = false;
  };

  std::vector<Entry> entries;
  // Requests handed to the workers and not yet taken up by collect, so a part drawn on each frame
  // is not queued again.
  std::vector<std::pair<SDL_Renderer*, RegionRequest>> queued;
  // Ids, not requests: one part that fails rules out the other parts and sizes of that sprite
  // until clear.
  std::vector<std::string> failed;
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::vector<std::thread> threads;
  size_t budget = kDefaultBudget;
  size_t used = 0;
  uint64_t rasters = 0;
  uint64_t generation = 0;
  // Rasters back from the workers not yet made textures, and this frame's upload time.
  std::deque<Job> arrived;
  // Starts at the largest value, so the first collect sees a new frame even when the frame number
  // is 0.
  uint64_t uploadFrame = ~0ull;
  double uploadSpent = 0;
  bool uploadedThisFrame = false;
  static constexpr double kUploadSeconds = 0.004;

  static void run(std::shared_ptr<Shared> s) {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(s->mutex);
        s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
        if (s->stop) return;
        job = std::move(s->queue.front());
        s->queue.pop_front();
      }
      // Done without the lock, so the other worker and the calling thread can use the queue
      // meanwhile.
      job.raster = rasterize(job.svg, job.request.pixelWidth, job.request.pixelHeight);
      job.svg.clear();
      std::lock_guard lock(s->mutex);
      // After a stop nobody reads this Shared's results any more, so the worker frees its own
      // raster.
      if (s->stop) {
        if (job.raster.pixels) SDL_FreeSurface(job.raster.pixels);
        return;
      }
      s->done.push_back(std::move(job));
    }
  }

  Entry* find(SDL_Renderer* r, const RegionRequest& q) {
    for (Entry& e : entries)
      if (e.renderer == r && e.request == q) return &e;
    return nullptr;
  }

  bool isQueued(SDL_Renderer* r, const RegionRequest& q) const {
    return std::find(queued.begin(), queued.end(), std::make_pair(r, q)) != queued.end();
  }

  // The narrowed text of a request, or empty (logged once) for a sprite that is not an SVG.
  std::string source(const RegionRequest& q) {
    if (std::find(failed.begin(), failed.end(), q.id) != failed.end()) return {};
    AssetCache& cache = AssetCache::get();
    const std::string path = cache.spritePath(q.id);
    std::string svg;
    Vec2 size;
    std::string text;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0 && cache.spriteSize(q.id, size) &&
        readFile(path, svg))
      text = narrowed(svg, size, q.region, q.pixelWidth, q.pixelHeight);
    if (text.empty()) {
      failed.push_back(q.id);
      logError("sprite '", q.id, "': ", path.empty() ? std::string("missing") : path,
               " cannot be rasterized in parts; it is drawn whole");
    }
    return text;
  }

  // Makes room by dropping the least recently drawn entries, sparing those of this frame and the
  // one before: at frame 10 an entry last used at 8 may go, one from 9 may not. When only such
  // entries remain it gives up, so used can exceed the budget.
  void evict(size_t incoming) {
    const uint64_t now = frameNow();
    while (used + incoming > budget) {
      auto oldest = entries.end();
      for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->lastFrame + 2 <= now && (oldest == entries.end() || it->lastFrame < oldest->lastFrame)) oldest = it;
      if (oldest == entries.end()) return;  // everything left was drawn just now
      SDL_DestroyTexture(oldest->tex.texture);
      used -= oldest->bytes;
      entries.erase(oldest);
    }
  }

  // Takes over the raster's pixels and frees them on each path. The returned pointer points into
  // the entries vector, so a later install, eviction or release may invalidate it.
  Entry* install(SDL_Renderer* r, const RegionRequest& q, Raster& raster) {
    ++rasters;
    if (raster.failed) {
      if (raster.pixels) SDL_FreeSurface(raster.pixels);
      failed.push_back(q.id);
      logError("sprite '", q.id, "': a part of it could not be rasterized (", IMG_GetError(), "); it is drawn whole");
      return nullptr;
    }
    Entry e;
    e.renderer = r;
    e.request = q;
    e.lastFrame = frameNow();
    e.tex.fullWidth = q.pixelWidth;
    e.tex.fullHeight = q.pixelHeight;
    e.tex.trimX = raster.visible.x;
    e.tex.trimY = raster.visible.y;
    e.tex.width = raster.visible.w;
    e.tex.height = raster.visible.h;
    if (raster.pixels) {
      e.bytes = static_cast<size_t>(raster.pixels->w) * raster.pixels->h * 4;
      evict(e.bytes);
      e.tex.texture = SDL_CreateTextureFromSurface(r, raster.pixels);
      SDL_FreeSurface(raster.pixels);
      raster.pixels = nullptr;
      // The id is not marked as failed here, so a later find tries this part again.
      if (!e.tex.texture) return nullptr;
      SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.tex.texture, SDL_ScaleModeLinear);
      e.tex.area = {0, 0, e.tex.width, e.tex.height};
      used += e.bytes;
    }
    entries.push_back(e);
    return &entries.back();
  }

  // Makes textures of the rasters back from the workers. A texture costs this thread a copy, so
  // a frame spends at most kUploadSeconds on them (at least one a frame); the rest wait.
  void collect() {
    {
      // Holds the lock just long enough to move the results over, so workers never wait for a
      // texture upload.
      std::lock_guard lock(shared->mutex);
      while (!shared->done.empty()) {
        arrived.push_back(std::move(shared->done.front()));
        shared->done.pop_front();
      }
    }
    const uint64_t frame = frameNow();
    if (frame != uploadFrame) {
      uploadFrame = frame;
      uploadSpent = 0;
      uploadedThisFrame = false;
    }
    while (!arrived.empty() && (!uploadedThisFrame || uploadSpent < kUploadSeconds)) {
      Job j = std::move(arrived.front());
      arrived.pop_front();
      std::erase(queued, std::make_pair(j.renderer, j.request));
      // Drops jobs queued before a release or clear, and a second raster of a part already cached,
      // which would add a duplicate entry. Neither counts against the frame's upload time.
      if (j.generation != generation || find(j.renderer, j.request)) {
        if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
        continue;
      }
      const auto start = std::chrono::steady_clock::now();
      install(j.renderer, j.request, j.raster);
      uploadSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      uploadedThisFrame = true;
    }
  }

  // Lets the workers go without waiting. Each detached thread keeps the old Shared alive and sees
  // its stop flag; the fresh Shared and empty thread list let the next background find start new
  // workers.
  void stopWorkers() {
    {
      std::lock_guard lock(shared->mutex);
      shared->stop = true;
      shared->queue.clear();
      for (Job& j : shared->done)
        if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
      shared->done.clear();
    }
    for (Job& j : arrived)
      if (j.raster.pixels) SDL_FreeSurface(j.raster.pixels);
    arrived.clear();
    shared->wake.notify_all();
    for (std::thread& t : threads) t.detach();
    threads.clear();
    shared = std::make_shared<Shared>();
  }
};

RegionRasters& RegionRasters::get() {
  static RegionRasters cache;
  return cache;
}

RegionRasters::RegionRasters() : impl_(std::make_unique<Impl>()) {}

RegionRasters::~RegionRasters() {
  // The renderers took their textures with them (or the process is ending): only the workers
  // are let go here.
  impl_->stopWorkers();
}

// Rewrites only the root tag, so the shapes stay untouched and the new view box selects what
// shows. The region is in units of size and is converted to those of the document's view box: with
// size 100 x 200, view box "0 0 50 100" and region (20, 40, 10, 20), both factors are 0.5 and the
// new view box is "10 20 5 10".
std::string RegionRasters::narrowed(const std::string& svg, Vec2 size, Rect region, int pixelWidth, int pixelHeight) {
  const size_t open = svg.find("<svg");
  if (open == std::string::npos || !(size.x > 0) || !(size.y > 0) || region.w <= 0 || region.h <= 0) return {};
  const size_t close = svg.find('>', open);
  if (close == std::string::npos) return {};
  std::string tag = svg.substr(open, close - open);
  // The document's own view box, in whose units its shapes are drawn.
  Rect box{0, 0, size.x, size.y};
  {
    std::string vb(attributeValue(tag, "viewBox"));
    // A view box may separate its numbers with commas, which stream extraction would stop at.
    std::replace(vb.begin(), vb.end(), ',', ' ');
    std::istringstream in(vb);
    in.imbue(std::locale::classic());
    Rect read;
    if (in >> read.x >> read.y >> read.w >> read.h && read.w > 0 && read.h > 0) box = read;
  }
  // The old attributes must go before new ones are added, since XML forbids the same attribute
  // twice in a tag.
  for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    size_t from = 0, to = 0;
    if (!attributeValue(tag, name, &from, &to).empty()) tag.erase(from, to - from);
  }
  const float kx = box.w / size.x, ky = box.h / size.y;
  // The tag was cut before its '>', so a self-closing one ends in '/', which has to come after the
  // added attributes.
  const bool selfClosing = !tag.empty() && tag.back() == '/';
  if (selfClosing) tag.pop_back();
  tag += " width=\"" + std::to_string(pixelWidth) + "\" height=\"" + std::to_string(pixelHeight) + "\" viewBox=\"" +
         number(box.x + region.x * kx) + " " + number(box.y + region.y * ky) + " " + number(region.w * kx) + " " +
         number(region.h * ky) + "\" preserveAspectRatio=\"none\"";
  if (selfClosing) tag += '/';
  return svg.substr(0, open) + tag + svg.substr(close);
}

const CachedTexture* RegionRasters::find(SDL_Renderer* renderer, const RegionRequest& q) {
  if (!renderer || q.id.empty() || q.pixelWidth <= 0 || q.pixelHeight <= 0 || q.pixelWidth > kMaxSide ||
      q.pixelHeight > kMaxSide)
    return nullptr;
  Impl& m = *impl_;
  m.collect();
  if (Impl::Entry* e = m.find(renderer, q)) {
    e->lastFrame = frameNow();
    return &e->tex;
  }
  // Checked before source, so a part still in flight does not have its file read again on each
  // draw.
  if (m.isQueued(renderer, q)) return nullptr;
  std::string text = m.source(q);
  if (text.empty()) return nullptr;
  if (!AssetCache::get().backgroundRasterization()) {
    Raster r = rasterize(text, q.pixelWidth, q.pixelHeight);
    Impl::Entry* e = m.install(renderer, q, r);
    return e ? &e->tex : nullptr;
  }
  // Workers start at the first background miss, and again after stopWorkers has let the earlier
  // ones go.
  if (m.threads.empty())
    for (int i = 0; i < kWorkers; ++i) m.threads.emplace_back(Impl::run, m.shared);
  {
    std::lock_guard lock(m.shared->mutex);
    m.shared->queue.push_back({renderer, q, std::move(text), m.generation, {}});
  }
  m.shared->wake.notify_one();
  m.queued.emplace_back(renderer, q);
  return nullptr;
}

// Neither queues a missing part nor refreshes its last used frame, so asking does not protect an
// entry from eviction. It does collect, and may therefore make textures.
bool RegionRasters::ready(SDL_Renderer* renderer, const RegionRequest& q) const {
  impl_->collect();
  return impl_->find(renderer, q) != nullptr;
}

// Call while the renderer is still alive, since its textures are destroyed here.
void RegionRasters::releaseRenderer(SDL_Renderer* renderer) {
  Impl& m = *impl_;
  m.collect();
  std::erase_if(m.entries, [&](Impl::Entry& e) {
    if (e.renderer != renderer) return false;
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    m.used -= e.bytes;
    return true;
  });
  // Work still in flight for it is dropped when it comes back.
  ++m.generation;
  m.queued.clear();
}

void RegionRasters::clear() {
  Impl& m = *impl_;
  m.stopWorkers();
  for (Impl::Entry& e : m.entries)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  m.entries.clear();
  m.queued.clear();
  // Gives sprites that failed another try, for instance after their files have changed.
  m.failed.clear();
  m.used = 0;
  ++m.generation;
}

// Drops nothing by itself; the new bound applies when the next raster with pixels is installed.
void RegionRasters::setBudget(size_t bytes) { impl_->budget = bytes; }

size_t RegionRasters::bytes() const { return impl_->used; }

uint64_t RegionRasters::rasterizations() const { return impl_->rasters; }

}  // namespace engine
