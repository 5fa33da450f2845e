#include "match/ScreenPrefetch.h"

#include <string>

#include "engine/Inspector.h"
#include "engine/Overlay.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/DrawGather.h"
#include "engine/render/RenderContext.h"
#include "match/MatchPrefetch.h"

namespace velmora {

// Only the renderer knows the renderer: the warm-up runs as an overlay, which the frame's
// render hands the renderer and the screen mapping after drawing the scenes. It draws nothing.
struct ScreenPrefetch::Warmer : engine::Overlay {
  ScreenPrefetch* owner = nullptr;
  bool gathered = false;
  std::vector<engine::Weak<engine::GameObject>> later;
  bool registered = false;
  std::vector<engine::SpriteRequest> sprites;
  std::vector<engine::TextRequest> texts;
  size_t nextSprite = 0, nextText = 0;
  int draws = 0;
  std::vector<engine::SpriteRequest> icons;
  size_t nextIcon = 0;

  bool blocksInput() const override { return false; }
  bool handlePointer(engine::PointerPhase, float, float) override { return false; }
  void update(double) override {}
  // Frames keep coming while there is work, even on a still screen; once it is done the warm-up
  // no longer holds the screen to a redraw every frame.
  bool changed() override { return !finished(); }
  bool drawsNothing() override { return true; }

  void draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) override {
    if (!owner || finished()) return;
    if (!gathered) {
      gathered = true;
      engine::RenderContext ctx(renderer, mapping);
      for (const auto& root : owner->roots)
        engine::gatherDrawn(root.get(), ctx, sprites, texts);
    }
    if (!later.empty()) {
      engine::RenderContext ctx(renderer, mapping);
      for (const auto& root : later)
        engine::gatherDrawn(root.get(), ctx, sprites, texts);
      later.clear();
    }
    engine::AssetCache& cache = engine::AssetCache::get();
    const size_t budget = static_cast<size_t>(std::max(1, owner->perFrame));
    // Item icons are small, so the wardrobe would raster a category's dozen of them on the frame
    // that opens it. From the second frame on (the first one builds and draws the match), they
    // are handed to the raster workers a few at a time: asking reads each file on this thread.
    if (++draws == 2) icons = playedWardrobeIcons();
    if (draws >= 2 && nextIcon < icons.size()) {
      const size_t end = std::min(icons.size(), nextIcon + 4 * budget);
      cache.prefetchAhead(std::vector<engine::SpriteRequest>(icons.begin() + static_cast<long>(nextIcon),
                                                             icons.begin() + static_cast<long>(end)));
      nextIcon = end;
    }
    size_t made = 0;
    if (nextSprite < sprites.size()) {
      const size_t end = std::min(sprites.size(), nextSprite + budget);
      std::vector<engine::SpriteRequest> batch(sprites.begin() + static_cast<long>(nextSprite),
                                               sprites.begin() + static_cast<long>(end));
      cache.prefetch(renderer, batch, true);
      made = end - nextSprite;
      nextSprite = end;
    }
    for (; made < budget && nextText < texts.size(); ++made, ++nextText) {
      const engine::TextRequest& t = texts[nextText];
      cache.text(renderer, t.text, t.bold, t.pixelSize, t.wrap, t.align, true);
    }
  }

  bool finished() const {
    return gathered && later.empty() && nextSprite >= sprites.size() && nextText >= texts.size() && draws >= 2 &&
           nextIcon >= icons.size();
  }
};

ScreenPrefetch::ScreenPrefetch() : warmer_(std::make_unique<Warmer>()) {}

ScreenPrefetch::ScreenPrefetch(const ScreenPrefetch& other)
    : Behaviour(other), roots(other.roots), perFrame(other.perFrame), warmer_(std::make_unique<Warmer>()) {}

ScreenPrefetch::~ScreenPrefetch() {
  if (warmer_->registered) engine::removeOverlay(warmer_.get());
}

void ScreenPrefetch::Awake() { instance = this; }

void ScreenPrefetch::warm(engine::GameObject* root) {
  if (!root) return;
  warmer_->later.push_back(root);
  if (isActiveAndEnabled()) OnEnable();
}

void ScreenPrefetch::OnEnable() {
  warmer_->owner = this;
  if (!warmer_->registered && !warmer_->finished()) {
    engine::addOverlay(warmer_.get());
    warmer_->registered = true;
  }
}

void ScreenPrefetch::OnDisable() {
  if (warmer_->registered) engine::removeOverlay(warmer_.get());
  warmer_->registered = false;
}

int ScreenPrefetch::pending() const {
  return static_cast<int>(warmer_->sprites.size() - warmer_->nextSprite + warmer_->texts.size() - warmer_->nextText);
}

int ScreenPrefetch::done() const { return static_cast<int>(warmer_->nextSprite + warmer_->nextText); }

}  // namespace velmora

using velmora::ScreenPrefetch;

ENGINE_INSPECT(ScreenPrefetch) {
  cls.field("roots", &ScreenPrefetch::roots)
      .field("perFrame", &ScreenPrefetch::perFrame)
      .property("pending", [](ScreenPrefetch& p) { return p.pending(); })
      .property("done", [](ScreenPrefetch& p) { return p.done(); });
}
