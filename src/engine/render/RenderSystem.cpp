#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Overlays.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kRefWidth = 1080.0f;
constexpr float kRefHeight = 1920.0f;

SceneLayout& frameLayout() {
  static SceneLayout layout;
  return layout;
}

// When the last frame had to rasterize, or the target or the scenes changed, the next frame
// first gathers every sprite it will draw and rasterizes the missing ones in parallel.
struct PrefetchState {
  SDL_Renderer* renderer = nullptr;
  // Starts at the largest value, so that the first real count of loads differs from it.
  uint64_t loads = ~uint64_t(0);
  bool missed = true;
  std::vector<SpriteRequest> requests;
};
PrefetchState& prefetchState() {
  static PrefetchState s;
  return s;
}

// A scene loaded: once the new one has been on screen a while, the textures nothing has drawn
// or made since the load go back (a match's art when the menu opens), so memory does not climb
// scene after scene. What the new scene warmed for its hidden panels, or asked for ahead for
// the next one, was made after the load and stays.
constexpr int kTrimDelayFrames = 90;
constexpr int kTrimUnusedFrames = kTrimDelayFrames;
struct TrimState {
  uint64_t loads = 0;
  int countdown = 0;
  bool on = true;
};
TrimState& trimState() {
  static TrimState s;
  return s;
}

// What the last presented frame showed, to tell whether the next one would differ.
struct PresentState {
  DrawList recorded;
  DrawList presented;
  SDL_Renderer* renderer = nullptr;
  ScreenMapping mapping;
  uint64_t textures = 0;
  bool dirty = true;
  bool partial = false;
  LayerCache layers;
  DamageRegion damage;
  std::vector<SDL_Rect> drawn = std::vector<SDL_Rect>(DamageRegion::kMaxRects);
};
PresentState& presentState() {
  static PresentState s;
  return s;
}

bool sameMapping(const ScreenMapping& a, const ScreenMapping& b) {
  return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.pixelWidth == b.pixelWidth &&
         a.pixelHeight == b.pixelHeight;
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Places the context at the item's node before drawing it. Clips are skipped while gathering, as
// there is no list to record them into. A fully transparent item is not gathered either, so its
// sprites may first be rasterized in the frame it starts to show.
void drawItem(RenderContext& ctx, const SceneLayout& layout, Graphic* g, uint32_t nodeIndex) {
  const SceneLayout::Node& n = layout.nodes()[nodeIndex];
  ctx.matrix = n.matrix;
  ctx.rect = n.rect;
  ctx.alpha = n.alpha;
  if (!ctx.collecting()) ctx.setClip(n.clip >= 0 ? &layout.clips()[static_cast<size_t>(n.clip)] : nullptr);
  if (n.alpha > 0.0f) g->draw(ctx);
}

// Sprite renderers go first, so canvases cover them. Each canvas owns the half-open range from
// begin to end of the shared item array.
void drawScenes(RenderContext& ctx, const SceneLayout& layout) {
  for (auto& s : layout.sprites()) drawItem(ctx, layout, s.renderer, s.node);
  for (auto& c : layout.canvases())
    for (uint32_t i = c.begin; i < c.end; ++i) drawItem(ctx, layout, layout.items()[i].graphic, layout.items()[i].node);
}

}  // namespace

ScreenMapping RenderSystem::letterbox(int w, int h) {
  ScreenMapping m;
  m.pixelWidth = w;
  m.pixelHeight = h;
  // The tighter axis decides: 1080x2400 gives min(1, 1.25) = 1, with offsetX 0 and offsetY 240 for
  // the bars. The lower bound keeps the scale above zero for an empty window.
  m.scale = std::max(1e-6f, std::min(w / kRefWidth, h / kRefHeight));
  m.offsetX = (w - kRefWidth * m.scale) * 0.5f;
  m.offsetY = (h - kRefHeight * m.scale) * 0.5f;
  return m;
}

void RenderSystem::render(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping) {
  // A frame drawn on request (a screenshot, a benchmark) does not change what the window shows.
  PresentState& st = presentState();
  record(world, renderer, mapping, st.recorded);
  draw(renderer, st.recorded, mapping);
  // Drawn over the pixels a partial frame builds on: unless they are the ones shown, the next
  // frame there draws whole.
  if (st.partial && renderer == st.renderer && !SDL_GetRenderTarget(renderer) && !st.recorded.sameAs(st.presented))
    st.dirty = true;
}

bool RenderSystem::renderIfChanged(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping) {
  PresentState& st = presentState();
  AssetCache::get().setScreen(renderer, mapping.scale);
  record(world, renderer, mapping, st.recorded);
  TrimState& trim = trimState();
  if (trim.loads != world.loadsCompleted()) {
    trim.loads = world.loadsCompleted();
    trim.countdown = kTrimDelayFrames;
  } else if (trim.on && trim.countdown > 0 && --trim.countdown == 0) {
    AssetCache::get().trimUnused(kTrimUnusedFrames);
  }
  const bool remade = st.dirty || st.renderer != renderer || !sameMapping(st.mapping, mapping) ||
                      st.textures != AssetCache::get().textureVersion();
  bool overlayChanged = false;
  for (Overlay* o : overlays()) overlayChanged = o->changed() || overlayChanged;
  if (!remade && !overlayChanged && st.recorded.sameAs(st.presented)) return false;
  const int w = mapping.pixelWidth, h = mapping.pixelHeight;
  // The pixels of the last frame are still there: only where the two frames' calls differ needs
  // drawing. A texture remade under a held handle, a changed overlay or a new target can change
  // any pixel, so those draw whole.
  bool partial = st.partial && !remade && !overlayChanged;
  if (partial) {
    st.damage.compare(st.presented, st.recorded, w, h);
    partial = !st.damage.whole();
    // Overlays draw once a frame, over one clip: a single rectangle then, unless none of them
    // puts a pixel on the screen.
    if (partial && std::any_of(overlays().begin(), overlays().end(), [](Overlay* o) { return !o->drawsNothing(); }))
      st.damage.joinAll();
  }
  st.drawn.clear();
  if (partial) {
    for (const SDL_Rect& r : st.damage.rects()) {
      st.recorded.replayWithin(renderer, r, w, h);
      st.drawn.push_back(r);
    }
    // The clip is left on the last rectangle (the one when any overlay draws), so the overlays
    // draw inside it alone.
    if (!st.drawn.empty())
      for (Overlay* o : overlays()) o->draw(renderer, mapping);
  } else {
    st.layers.draw(renderer, st.recorded, st.presented, AssetCache::get().textureVersion(), w, h);
    for (Overlay* o : overlays()) o->draw(renderer, mapping);
    st.drawn.push_back({0, 0, w, h});
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  std::swap(st.recorded, st.presented);
  st.renderer = renderer;
  st.mapping = mapping;
  st.textures = AssetCache::get().textureVersion();
  st.dirty = false;
  // Calls that differ but draw nothing visible leave nothing to show.
  return !st.drawn.empty();
}

void RenderSystem::invalidate() { presentState().dirty = true; }

void RenderSystem::setLayerCaching(bool on) {
  presentState().layers.setEnabled(on);
  presentState().dirty = true;
}

void RenderSystem::setPartialRedraw(bool on) {
  presentState().partial = on;
  presentState().dirty = true;
}

const std::vector<SDL_Rect>& RenderSystem::lastDrawnArea() { return presentState().drawn; }

void RenderSystem::setTextureTrimming(bool on) { trimState().on = on; }

LayerCache::Stats RenderSystem::layerCacheStats() { return presentState().layers.stats(); }

size_t RenderSystem::layerCacheCommands() { return presentState().layers.cachedCommands(); }

void RenderSystem::forget(SDL_Renderer* renderer) {
  PresentState& st = presentState();
  if (st.layers.renderer() == renderer) st.layers.release();
  if (st.renderer != renderer) return;
  st.renderer = nullptr;
  st.presented.clear();
  st.dirty = true;
}

void RenderSystem::draw(SDL_Renderer* renderer, const DrawList& list, const ScreenMapping& mapping) {
  SDL_RenderSetClipRect(renderer, nullptr);
  if (list.commands().empty() || list.commands().front().kind != DrawCommand::kClear) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  list.replay(renderer);
  // The scene's last clip would otherwise cut off the overlays.
  SDL_RenderSetClipRect(renderer, nullptr);
  for (Overlay* o : overlays()) o->draw(renderer, mapping);
  SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderSystem::record(World& world, SDL_Renderer* renderer, const ScreenMapping& mapping, DrawList& list) {
  AssetCache& cache = AssetCache::get();
  cache.beginFrame();
  SceneLayout& layout = frameLayout();
  layout.build(world, true);

  PrefetchState& pre = prefetchState();
  // While gathering, drawScenes runs once without a draw list, only to fill the requests; in a
  // steady frame this extra pass is skipped.
  if (pre.missed || pre.renderer != renderer || pre.loads != world.loadsCompleted()) {
    pre.renderer = renderer;
    pre.loads = world.loadsCompleted();
    pre.requests.clear();
    RenderContext collect(renderer, mapping);
    collect.collect = &pre.requests;
    drawScenes(collect, layout);
    cache.prefetch(renderer, pre.requests);
  }
  // Taken after the prefetch, so only sprites rasterized during the real drawing count as missed.
  // One that first appears in this frame thus triggers a gathering pass in the next.
  uint64_t rasterizedBefore = cache.stats().rasterizations;

  list.clear();
  RenderContext ctx(renderer, mapping, &list);
  ctx.setClip(nullptr);
  // The first active camera's colour fills the screen; the scenes draw over it.
  if (const Camera* cam = layout.camera()) {
    Color c = cam->backgroundColor;
    DrawCommand fill;
    fill.kind = DrawCommand::kFill;
    fill.blend = 0;
    fill.r = toByte(c.r);
    fill.g = toByte(c.g);
    fill.b = toByte(c.b);
    fill.a = 255;
    // Covers just the letterboxed area, so the bars keep the black of the clear in draw.
    fill.dst[0] = mapping.offsetX;
    fill.dst[1] = mapping.offsetY;
    fill.dst[2] = kRefWidth * mapping.scale;
    fill.dst[3] = kRefHeight * mapping.scale;
    // With no bars to leave black, clearing to the colour is cheaper than a fill (and on a
    // software GL spares compiling a pipeline for the first frame).
    if (std::fabs(mapping.offsetX) < 0.5f && std::fabs(mapping.offsetY) < 0.5f &&
        fill.dst[2] >= mapping.pixelWidth - 0.5f && fill.dst[3] >= mapping.pixelHeight - 0.5f)
      fill.kind = DrawCommand::kClear;
    list.push(fill);
  }

  drawScenes(ctx, layout);
  pre.missed = cache.stats().rasterizations != rasterizedBefore;
}

namespace {
// The sprites a laid-out tree asks for, gathered by drawing it in the context's gathering mode.
std::vector<SpriteRequest> spritesOf(const SceneLayout& layout, SDL_Renderer* renderer, const ScreenMapping& mapping,
                                     bool still = false) {
  std::vector<SpriteRequest> requests;
  RenderContext collect(renderer, mapping);
  collect.collect = &requests;
  collect.still = still;
  drawScenes(collect, layout);
  return requests;
}
}  // namespace

std::vector<SpriteRequest> RenderSystem::spritesOfObject(GameObject* root, SDL_Renderer* renderer,
                                                         const ScreenMapping& mapping, bool still) {
  SceneLayout layout;
  layout.buildObject(root, false);
  return spritesOf(layout, renderer, mapping, still);
}

void RenderSystem::renderObject(GameObject* root, SDL_Renderer* renderer, const ScreenMapping& mapping) {
  SceneLayout layout;
  layout.buildObject(root, false);
  AssetCache::get().prefetch(renderer, spritesOf(layout, renderer, mapping, true));
  DrawList list;
  RenderContext ctx(renderer, mapping, &list);
  ctx.still = true;
  ctx.setClip(nullptr);
  drawScenes(ctx, layout);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  list.replay(renderer);
  SDL_RenderSetClipRect(renderer, nullptr);
}

// The caller owns the returned surface. Recording remembers this temporary renderer in the
// prefetch state, so the window's next frame gathers its sprites again.
SDL_Surface* RenderSystem::renderToSurface(World& world, int width, int height, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                        " surface: " + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  render(world, r, letterbox(width, height));
  // Presenting flushes the drawing into the surface. The cache must then drop this renderer's
  // textures before the renderer is destroyed.
  SDL_RenderPresent(r);
  AssetCache::get().releaseRenderer(r);
  SDL_DestroyRenderer(r);
  return surface;
}

}  // namespace engine
