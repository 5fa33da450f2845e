#include "looks/Lookbook.h"

#include <algorithm>
#include <chrono>
#include <cmath>


#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/Overlays.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "looks/LookPicture.h"
#include "looks/LookbookCard.h"
#include "looks/LookbookStore.h"
#include "looks/ResultPhoto.h"
#include "match/ScoreCard.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"

namespace velmora {

namespace {

void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.get()) x->text = s;
}

void setActive(const engine::Weak<engine::GameObject>& g, bool on) {
  if (engine::GameObject* x = g.get()) x->SetActive(on);
}

// Notes the sprites a hidden subtree would draw and at what size, as the frame's draw would once
// the window stands at its own size: the sizes are taken relative to the subtree's root, so an
// entry animation scaling the window meanwhile does not change them.
void gatherSprites(engine::GameObject* go, const engine::Affine& fromWorld, engine::RenderContext& ctx) {
  if (auto* layout = go->GetComponent<engine::LayoutGroup>()) layout->layoutNow();
  ctx.matrix = fromWorld * go->transform().worldMatrix();
  ctx.rect = go->transform().rect();
  for (const auto& c : go->components()) {
    if (auto* image = dynamic_cast<engine::Image*>(c.get())) image->draw(ctx);
    else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c.get())) sprite->draw(ctx);
  }
  for (const auto& child : go->children())
    if (child->activeSelf()) gatherSprites(child.get(), fromWorld, ctx);
}

// True once an object is drawn at its own size (a window's entry animation has settled): art
// drawn before would be rasterized at the animation's passing sizes.
bool atOwnScale(const engine::GameObject* go) {
  const engine::Affine m = go->transform().worldMatrix();
  return std::fabs(std::sqrt(m.a * m.a + m.b * m.b) - 1.0f) < 1e-3f &&
         std::fabs(std::sqrt(m.c * m.c + m.d * m.d) - 1.0f) < 1e-3f;
}

std::string missingLine(size_t n) {
  return std::to_string(n) + (n == 1 ? " item is" : " items are") + " no longer in the wardrobe";
}

// The grid is rebuilt only when the book changed since it was last built.
bool sameBook(const std::vector<LookRecord>& a, const std::vector<LookRecord>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].id == 0) return false;
  return true;
}

}  // namespace

// The full-size view's first showing would render its texts (the card's categories, hints and
// points) on the tap's frame. Once the grid has filled in, the view is filled hidden with the
// newest look and its texts rendered here, a few a frame; as an overlay it gets the renderer and
// the screen mapping after the frame's drawing. It draws nothing.
struct Lookbook::ViewWarmer : engine::Overlay {
  struct Text {
    std::string text;
    bool bold;
    int px, wrap, align;
  };
  engine::Weak<engine::GameObject> root;
  bool gathered = false;
  std::vector<Text> texts;
  size_t next = 0;
  bool registered = false;

  bool blocksInput() const override { return false; }
  bool handlePointer(engine::PointerPhase, float, float) override { return false; }
  void update(double) override {}
  bool changed() override { return false; }
  bool drawsNothing() override { return true; }

  void gather(engine::GameObject* go, engine::RenderContext& ctx) {
    if (auto* layout = go->GetComponent<engine::LayoutGroup>()) layout->layoutNow();
    ctx.matrix = go->transform().worldMatrix();
    ctx.rect = go->transform().rect();
    for (const auto& c : go->components()) {
      auto* t = dynamic_cast<engine::Text*>(c.get());
      if (!t || t->text.empty() || t->fontSize <= 0) continue;
      const float s = ctx.rasterScale();
      const int px = static_cast<int>(std::lround(t->fontSize * s));
      const int wrap = t->wrap && ctx.rect.w > 0 ? std::max(1, static_cast<int>(std::lround(ctx.rect.w * s))) : 0;
      if (px >= 1) texts.push_back({t->text, t->bold, px, wrap, static_cast<int>(t->alignment)});
    }
    for (const auto& child : go->children())
      if (child->activeSelf()) gather(child.get(), ctx);
  }

  void draw(SDL_Renderer* renderer, const engine::ScreenMapping& mapping) override {
    if (!gathered) {
      gathered = true;
      engine::RenderContext ctx(renderer, mapping);
      if (engine::GameObject* g = root.get()) gather(g, ctx);
    }
    engine::AssetCache& cache = engine::AssetCache::get();
    for (int made = 0; made < kTextsPerFrame && next < texts.size(); ++made, ++next) {
      const Text& t = texts[next];
      cache.text(renderer, t.text, t.bold, t.px, t.wrap, t.align);
    }
  }
  bool finished() const { return gathered && next >= texts.size(); }
  static constexpr int kTextsPerFrame = 6;
};

Lookbook::Lookbook() : warmer_(std::make_unique<ViewWarmer>()) {}

Lookbook::Lookbook(const Lookbook& other)
    : Behaviour(other),
      _menuSoundController(other._menuSoundController),
      containerGO(other.containerGO),
      detailGO(other.detailGO),
      warmer_(std::make_unique<ViewWarmer>()) {}

Lookbook::~Lookbook() {
  if (warmer_->registered) engine::removeOverlay(warmer_.get());
}

void Lookbook::warmDetail() {
  warmed_ = true;
  if (looks_.empty()) return;
  engine::GameObject* window = detail_.container.get();
  if (!window || window->activeSelf()) return;
  shownMissing_.clear();
  fillDetail(looks_.front());
  // The card's pictures go to the raster workers; its texts to the warmer.
  std::vector<engine::SpriteRequest> requests;
  engine::RenderContext ctx(nullptr, engine::ScreenMapping{});
  ctx.collect = &requests;
  gatherSprites(window, window->transform().worldMatrix().inverse(), ctx);
  engine::AssetCache::get().prefetchAhead(requests);
  warmer_->root = window;
  warmer_->gathered = false;
  warmer_->texts.clear();
  warmer_->next = 0;
  if (!warmer_->registered) {
    engine::addOverlay(warmer_.get());
    warmer_->registered = true;
  }
}

void Lookbook::OnDisable() {
  if (warmer_->registered) engine::removeOverlay(warmer_.get());
  warmer_->registered = false;
}

void Lookbook::Awake() { instance = this; }

void Lookbook::Start() { _menuSoundController = MenuSoundController::instance(); }

void Lookbook::bind(const LookbookPanel& panel) {
  grid_ = panel;
  containerGO = panel.container;
}

void Lookbook::bind(const LookDetailPanel& panel) {
  detail_ = panel;
  detailGO = panel.container;
}

void Lookbook::open() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  LookbookStore& store = lookbook();
  store.refresh();
  if (!sameBook(store.looks(), looks_) || thumbs_.empty() != looks_.empty()) rebuild(store.looks());
  const size_t n = looks_.size();
  setText(grid_.count, n == 0 ? std::string() : std::to_string(n) + (n == 1 ? " look" : " looks") +
                                                    " - your last " + std::to_string(LookbookStore::kKept) +
                                                    " are kept");
  setActive(grid_.empty, n == 0);
  if (engine::ScrollRect* s = grid_.grid.scroll.get()) {
    s->gameObject()->SetActive(n > 0);
    s->StopMovement();
    s->setVerticalNormalizedPosition(1);
  }
  setActive(containerGO, true);
}

void Lookbook::close() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  setActive(detailGO, false);
  setActive(containerGO, false);
  shown_ = -1;
}

void Lookbook::rebuild(const std::vector<LookRecord>& looks) {
  for (LookbookThumb& t : thumbs_)
    if (engine::GameObject* g = t.root.get()) engine::World::current().Destroy(g);
  thumbs_.clear();
  pictures_.clear();
  looks_ = looks;
  shownPictures_ = 0;
  // Every cell goes in at once (the grid has its size and its taps at once); what is in them
  // fills in from Update.
  for (size_t i = 0; i < looks_.size(); ++i) thumbs_.push_back(grid_.addThumb(static_cast<int>(i), looks_[i]));
  fill_.assign(thumbs_.size(), Fill::Dormant);
  pictures_.resize(thumbs_.size());
  if (engine::LayoutGroup* layout = grid_.grid.layout.get()) layout->layoutNow();
}

bool Lookbook::nearView(size_t index) const {
  const engine::GameObject* cell = thumbs_[index].root.get();
  const engine::GameObject* view = grid_.grid.viewport.get();
  if (!cell || !view) return false;
  const engine::Rect c = cell->transform().worldRect();
  const engine::Rect v = view->transform().worldRect();
  // A row beyond either edge counts as near: it is on screen after a short drag.
  const float margin = c.h;
  return c.y + c.h >= v.y - margin && c.y <= v.y + v.h + margin;
}

void Lookbook::startFilling(size_t index) {
  LookbookThumb& t = thumbs_[index];
  fill_[index] = Fill::Rasterizing;
  if (engine::GameObject* contents = t.contents.get()) contents->SetActive(true);
  engine::GameObject* mount = t.pictureMount.get();
  if (!mount) return;
  std::vector<LookItem> missing;
  engine::GameObject* picture = buildLookPicture(mount, looks_[index], LookbookPanel::pictureSize(), false, &missing);
  // The cell's own tap takes presses on the picture.
  std::vector<engine::Image*> images;
  picture->GetComponentsInChildren(images, true);
  for (engine::Image* i : images) i->raycastTarget = false;
  setActive(t.badge, !missing.empty());
  // Hidden until its art is rasterized at the size it is drawn: asked for now, on the raster
  // workers (in reference pixels, which the cache maps to the screen's).
  picture->SetActive(false);
  pictures_[index] = picture;
  std::vector<engine::SpriteRequest> requests;
  engine::RenderContext ctx(nullptr, engine::ScreenMapping{});
  ctx.collect = &requests;
  gatherSprites(picture, picture->transform().worldMatrix().inverse(), ctx);
  engine::AssetCache::get().prefetchAhead(requests);
}

void Lookbook::Update() {
  // The photo of the look shown full size is drawn ahead a frame after the view opens (not in the
  // tap's own frame, which builds the view), so Save photo finds its pictures rasterized.
  if (preparePhoto_) {
    preparePhoto_ = false;
    if (shown_ >= 0 && static_cast<size_t>(shown_) < looks_.size() && detailGO.get() && detailGO->activeInHierarchy())
      if (ResultPhoto* photo = ResultPhoto::ensure()) photo->prepare(looks_[static_cast<size_t>(shown_)]);
  }
  if (warmer_->registered && warmer_->finished()) {
    engine::removeOverlay(warmer_.get());
    warmer_->registered = false;
  }
  if (thumbs_.empty()) return;
  if (engine::GameObject* c = containerGO.get(); !c || !c->activeInHierarchy()) return;
  // Nothing new is drawn while the window grows in: its texts and pictures would be rasterized
  // at the animation's sizes and again at the window's own.
  if (engine::GameObject* view = grid_.grid.viewport.get(); !view || !atOwnScale(view)) return;
  engine::AssetCache& cache = engine::AssetCache::get();
  // Pictures whose art is in show together, once the workers have nothing left.
  if (cache.backgroundIdle()) {
    for (size_t i = 0; i < fill_.size(); ++i) {
      if (fill_[i] != Fill::Rasterizing) continue;
      fill_[i] = Fill::Shown;
      ++shownPictures_;
    }
  }
  // Only the cells near the view are drawn: a cell scrolled far away keeps its picture, hidden.
  for (size_t i = 0; i < fill_.size(); ++i) {
    if (fill_[i] == Fill::Dormant) continue;
    const bool near = nearView(i);
    if (engine::GameObject* contents = thumbs_[i].contents.get(); contents && contents->activeSelf() != near)
      contents->SetActive(near);
    engine::GameObject* p = pictures_[i].get();
    const bool shown = near && fill_[i] == Fill::Shown;
    if (p && p->activeSelf() != shown) p->SetActive(shown);

  }
  // The cells near the view first; the rest while nothing waits on the workers. A cell whose art
  // is new to the cache costs its files' reading, so a frame starts at most a row of cells and
  // stops early once it has spent its share.
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  int started = 0;
  auto spent = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count() >= kFillBudgetMs;
  };
  for (size_t i = 0; i < fill_.size() && started < kCellsPerFrame && !spent(); ++i)
    if (fill_[i] == Fill::Dormant && nearView(i)) {
      startFilling(i);
      ++started;
    }
  if (started > 0 || !cache.backgroundIdle()) return;
  for (size_t i = 0; i < fill_.size() && started < kCellsPerFrame && !spent(); ++i)
    if (fill_[i] == Fill::Dormant) {
      startFilling(i);
      ++started;
    }
  if (started == 0 && !warmed_ && shownPictures_ == static_cast<int>(fill_.size())) warmDetail();
}

void Lookbook::fillDetail(const LookRecord& look) {
  setText(detail_.title, MenuText::display(look.levelName, 24));
  setText(detail_.date, look.date);
  setText(detail_.player, MenuText::display(look.playerName.empty() ? std::string("Player") : look.playerName, 16));
  setText(detail_.result, std::string(look.won ? "Won " : "Lost ") + std::to_string(look.playerScore) + " - " +
                              std::to_string(look.opponentScore));
  setText(detail_.badgeText, shownMissing_.empty() ? std::string() : missingLine(shownMissing_.size()));
  setActive(detail_.badge, !shownMissing_.empty());

  // The card as the submit screen showed it: the points per category, the player's total of
  // record and the opponent's total (her outfit is not kept, so her pieces stay empty).
  ScoreCard::showLines(detail_.card, lookbookCardLines(look));
  setText(detail_.card.girlTotal, std::to_string(look.playerScore));
  setText(detail_.card.aiTotal, std::to_string(look.opponentScore));
  setText(detail_.card.aiTitle, "Rival's score");
  setText(detail_.card.aiCategories, "");
  for (auto& icon : detail_.card.aiIcons)
    if (engine::Image* i = icon.get()) i->gameObject()->SetActive(false);
}

void Lookbook::show(int index) {
  if (index < 0 || static_cast<size_t>(index) >= looks_.size()) {
    engine::logWarning("lookbook: no look at ", index, " (the grid shows ", looks_.size(), ")");
    return;
  }
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  const LookRecord& look = looks_[static_cast<size_t>(index)];
  shown_ = index;
  if (engine::GameObject* old = detailPicture_.get()) engine::World::current().Destroy(old);
  detailPicture_ = nullptr;
  shownMissing_.clear();
  if (engine::GameObject* mount = detail_.pictureMount.get())
    detailPicture_ = buildLookPicture(mount, look, LookDetailPanel::pictureSize(), false, &shownMissing_);
  fillDetail(look);
  setActive(detailGO, true);
  preparePhoto_ = true;
}

void Lookbook::savePhoto() {
  if (shown_ < 0 || static_cast<size_t>(shown_) >= looks_.size()) return;
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // The photo is made from the record, as the view shows it: what the wardrobe no longer has is left out.
  if (ResultPhoto* photo = ResultPhoto::ensure()) photo->savePhoto(looks_[static_cast<size_t>(shown_)]);
}

void Lookbook::hideDetail() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  setActive(detailGO, false);
  shown_ = -1;
}

}  // namespace velmora

using velmora::Lookbook;
ENGINE_INSPECT(Lookbook) {
  cls.field("_menuSoundController", &Lookbook::_menuSoundController)
      .field("containerGO", &Lookbook::containerGO).required()
      .field("detailGO", &Lookbook::detailGO).required()
      .property("thumbnails", [](Lookbook& b) { return b.thumbnails(); })
      .property("picturesBuilt", [](Lookbook& b) { return b.picturesBuilt(); })
      .property("shown", [](Lookbook& b) { return b.shown(); })
      .property("shownMissing", [](Lookbook& b) { return static_cast<int>(b.shownMissing().size()); })
      .property("badge", [](Lookbook& b) {
        const velmora::LookDetailPanel& d = b.detail();
        return d.badge.get() && d.badge->activeInHierarchy() && d.badgeText.get() ? d.badgeText->text : std::string();
      })
      .op("open", &Lookbook::open)
      .op("close", &Lookbook::close)
      .op("show", &Lookbook::show)
      .op("hideDetail", &Lookbook::hideDetail)
      .op("savePhoto", &Lookbook::savePhoto);
}
