#include "match/MatchPrefetch.h"

#include "catalog/LevelFields.h"
#include "catalog/LevelLibrary.h"
#include "engine/Overlay.h"
#include "engine/World.h"
#include "engine/render/DrawGather.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameplayPanel.h"
#include "match/MatchStyle.h"
#include "match/ModelBinding.h"
#include "match/RivalModel.h"
#include "match/WardrobePanel.h"
#include "profile/DataController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Style.h"

namespace velmora {

namespace {

// The screen the match's stage fills, in reference pixels.
constexpr engine::Vec2 kScreen{1080, 1920};

// Collects a level's icons: every list's, or only the first list that has items (the category
// the wardrobe opens on).
struct IconCollector {
  std::vector<engine::SpriteRequest>& out;
  bool firstOnly;
  bool found = false;
  template <class R>
  void list(const CategoryTraits&, const std::vector<R>& records) {
    if (records.empty() || (firstOnly && found)) return;
    found = true;
    const engine::Vec2 thumb = kit::style().size.itemThumb;
    for (const R& r : records) {
      const std::string& icon = r.icon;
      if (!icon.empty()) out.push_back({icon, thumb.x, thumb.y});
    }
  }
};

// Gathers the hidden dressing screen at the first render after it is built (only the render
// knows the renderer and the screen's mapping), hands its sprites to the raster workers, and
// renders its texts a few a frame: texts are made on this thread.
class OpeningWarmer : public engine::Overlay {
 public:
  static constexpr size_t kTextsPerFrame = 4;

  void start(engine::GameObject* shadow) {
    if (engine::GameObject* old = shadow_.get()) engine::Destroy(old);
    shadow_ = shadow;
    texts_.clear();
    next_ = 0;
    if (!registered_) engine::addOverlay(this);
    registered_ = true;
  }
  int textsPending() const { return static_cast<int>(texts_.size() - next_); }

  bool blocksInput() const override { return false; }
  bool handlePointer(engine::PointerPhase, float, float) override { return false; }
  void update(double) override {}
  // Frames keep drawing while there is work, even on a still screen; none once it is done.
  bool changed() override { return shadow_.get() || next_ < texts_.size(); }
  bool drawsNothing() override { return true; }

  void draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) override {
    engine::AssetCache& cache = engine::AssetCache::get();
    // A picture drawn off screen (a screenshot) has a renderer of its own, gone after it.
    if (renderer != cache.screen()) return;
    if (engine::GameObject* shadow = shadow_.get()) {
      engine::RenderContext ctx(renderer, mapping);
      std::vector<engine::SpriteRequest> sprites;
      engine::gatherDrawn(shadow, ctx, sprites, texts_);
      cache.prefetchAhead(sprites, true);
      engine::Destroy(shadow);
      shadow_ = {};
    }
    for (size_t made = 0; made < kTextsPerFrame && next_ < texts_.size(); ++made, ++next_) {
      const engine::TextRequest& t = texts_[next_];
      cache.text(renderer, t.text, t.bold, t.pixelSize, t.wrap, t.align, true);
    }
  }

 private:
  engine::Weak<engine::GameObject> shadow_;
  std::vector<engine::TextRequest> texts_;
  size_t next_ = 0;
  bool registered_ = false;
};

// Never destroyed: the overlay list may be gone first at exit.
OpeningWarmer& openingWarmer() {
  static OpeningWarmer* w = new OpeningWarmer;
  return *w;
}

// A figure's layers at the sizes the stage draws them. The figure is built in model-frame
// pixels and scaled to the dressing height: a layer covers the whole frame, a two-sided piece its
// own frame. A scaled sprite is rasterized at its transform's scale rounded up to the renderer's
// steps, so that is the size it is asked at.
void addFigure(std::vector<engine::SpriteRequest>& out, const std::map<std::string, std::string>& sprites,
               const ModelRig& rig) {
  const float scale = engine::quantizeScale(rig.frame.y > 0 ? matchStyle().size.girlHeight / rig.frame.y : 1.0f);
  for (const auto& [slot, sprite] : sprites) {
    if (sprite.empty()) continue;
    engine::Vec2 size = rig.frame;
    for (const char* side : {"Left", "Right"}) {
      const std::string suffix(side);
      if (slot.size() > suffix.size() && slot.compare(slot.size() - suffix.size(), suffix.size(), suffix) == 0)
        if (auto ts = rig.twoSided.find(slot.substr(0, slot.size() - suffix.size())); ts != rig.twoSided.end())
          size = ts->second.frame;
    }
    out.push_back({sprite, size.x * scale, size.y * scale});
  }
}

void addModelSet(std::vector<engine::SpriteRequest>& out, const std::string& modelSet, const ModelRig& rig) {
  addFigure(out, modelSetSprites(modelSet, rig), rig);
}

}  // namespace

std::map<std::string, std::string> playerFigureSprites(int modelCharacter, const ModelRig& rig) {
  std::map<std::string, std::string> s = modelSetSprites(modelSetFor(modelCharacter), rig);
  // The four base models wear the first set's figure with their own body, face, brows, hair and
  // closed eyes, and lips of their own, put on as the match starts.
  // The slots in the order the base model's sprites come, as the match puts them on.
  static const char* const kSlots[] = {"body", "face", "eyebrows", "hair", "closedEye"};
  if (modelCharacter < 0 || modelCharacter > 3) return s;
  auto sprites = rig.baseModels.find("Model" + std::to_string(modelCharacter));
  if (sprites == rig.baseModels.end() || sprites->second.size() < std::size(kSlots)) return s;
  for (size_t i = 0; i < std::size(kSlots); ++i) s[kSlots[i]] = sprites->second[i];
  s["closedEye2"] = s["closedEye"];
  if (const size_t lips = modelCharacter == 3 ? 1 : 0; lips < rig.modelLips.size()) s["lips"] = rig.modelLips[lips];
  for (const auto& [layer, d] : rig.derivedLayers)
    if (auto from = s.find(d.from); from != s.end() && !from->second.empty() &&
                                    !engine::AssetCache::get().spritePath(from->second + d.suffix).empty())
      s[layer] = from->second + d.suffix;
  return s;
}

const LevelsSO* playedLevel() {
  LevelLibrary& library = LevelLibrary::get();
  DataController* data = DataController::instance();
  const int requested = data ? data->selectedLevels() : 0;
  const int position = library.playableOr0(requested);
  const auto& levels = library.shared();
  if (!levels || position < 0 || static_cast<size_t>(position) >= levels->size()) return nullptr;
  return &(*levels)[static_cast<size_t>(position)];
}

std::string modelSetFor(int modelCharacter) {
  // The same choice the match's model chooser makes; any other value shows the first set.
  switch (modelCharacter) {
    case 4: return "dark";
    case 5: return "east";
    case 6: return "indian";
    case 7: return "caucasian";
    default: return "model1";
  }
}

std::vector<engine::SpriteRequest> matchOpeningSprites(const LevelsSO& level, int modelCharacter, const ModelRig& rig) {
  std::vector<engine::SpriteRequest> out;
  const std::string background = level.levelBackground.empty() ? "scenes/bg_beach" : level.levelBackground;
  out.push_back({background, kScreen.x, kScreen.y});

  addFigure(out, playerFigureSprites(modelCharacter, rig), rig);

  // The halos behind both models: unseen (transparent) until the result, but drawn from the
  // first frame, so they are made here at the sizes the stage gives them.
  const MatchStyle& m = matchStyle();
  for (float height : {m.size.girlHeight, m.size.girlHeight * m.size.versusScale})
    out.push_back({"fx/win_glow", height * 0.8f, height * 1.14f});

  // The loading screen shown on the way out of the match (home, restart): the splash gave its
  // copies back.
  out.push_back({"scenes/splash_bg", kScreen.x, kScreen.y});
  out.push_back({"scenes/splash_logo", matchStyle().size.logo.x, matchStyle().size.logo.y});

  const kit::Style& s = kit::style();
  out.push_back({s.sprite.topBar, s.size.topBar.x, s.size.topBar.y});
  out.push_back({s.sprite.itemSlot, s.size.itemSlot.x, s.size.itemSlot.y});
  out.push_back({s.sprite.itemSlotSelected, s.size.itemSlot.x, s.size.itemSlot.y});
  out.push_back({s.sprite.tab, s.size.tab.x, s.size.tab.y});
  out.push_back({s.sprite.tabSelected, s.size.tab.x, s.size.tab.y});
  // The visitor only reads; the walk over the lists is written for mutable levels.
  IconCollector icons{out, true};
  visitItemLists(const_cast<LevelsSO&>(level), icons);
  return out;
}

std::vector<engine::SpriteRequest> wardrobeIconSprites(const LevelsSO& level) {
  std::vector<engine::SpriteRequest> out;
  IconCollector icons{out, false};
  visitItemLists(const_cast<LevelsSO&>(level), icons);
  return out;
}

void prefetchMatchOpening(const RivalLook& rival) {
  engine::AssetCache& cache = engine::AssetCache::get();
  if (!cache.backgroundRasterization()) return;
  const LevelsSO* level = playedLevel();
  if (!level) return;
  DataController* data = DataController::instance();
  cache.prefetchAhead(matchOpeningSprites(*level, data ? data->modelCharacter() : 0));
  // The rival stands on stage in her own set: her layers are drawn on the first frame too.
  std::vector<engine::SpriteRequest> rivalLayers;
  addModelSet(rivalLayers, RivalModel::currentSet(), ModelRig::get());
  cache.prefetchAhead(rivalLayers);
  cache.prefetchAhead(wardrobeIconSprites(*level));

  // The dressing screen as the match builds it, hidden: built under an inactive root nothing
  // of it wakes; the warm-up gathers what it draws at the next frame's render and removes it.
  engine::GameObject* shadow = kit::box(nullptr, "MatchOpeningWarmup", kit::Place::fill());
  shadow->SetActive(false);
  GameplayHandles gameplay = buildGameplayPanel(shadow);
  WardrobePanelHandles::build(gameplay.wardrobeMount.get());
  if (engine::Image* avatar = gameplay.aiAvatar.get(); avatar && !rival.avatar.empty()) avatar->sprite = rival.avatar;
  if (engine::Text* name = gameplay.aiName.get(); name && !rival.name.empty()) name->text = rival.name;
  if (engine::Text* coins = gameplay.coinsText.get(); coins && data) coins->text = std::to_string(data->coins());
  openingWarmer().start(shadow);
}

int matchOpeningTextsPending() { return openingWarmer().textsPending(); }

std::vector<engine::SpriteRequest> playedWardrobeIcons() {
  const LevelsSO* level = playedLevel();
  return level ? wardrobeIconSprites(*level) : std::vector<engine::SpriteRequest>{};
}

}  // namespace velmora
