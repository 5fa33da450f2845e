#include "looks/Lookbook.h"

#include <chrono>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "looks/LookPicture.h"
#include "looks/LookbookCard.h"
#include "looks/LookbookStore.h"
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
}

void Lookbook::rebuild(const std::vector<LookRecord>& looks) {
  for (LookbookThumb& t : thumbs_)
    if (engine::GameObject* g = t.root.get()) engine::World::current().Destroy(g);
  thumbs_.clear();
  looks_ = looks;
  nextPicture_ = 0;
  // The cells with their captions go in at once (the grid has its size and its taps at once);
  // the pictures follow in Update, a frame's budget at a time.
  for (size_t i = 0; i < looks_.size(); ++i) thumbs_.push_back(grid_.addThumb(static_cast<int>(i), looks_[i]));
}

void Lookbook::buildPicture(size_t index) {
  LookbookThumb& t = thumbs_[index];
  engine::GameObject* mount = t.pictureMount.get();
  if (!mount) return;
  std::vector<LookItem> missing;
  engine::GameObject* picture = buildLookPicture(mount, looks_[index], LookbookPanel::pictureSize(), false, &missing);
  // The cell's own tap takes presses on the picture.
  std::vector<engine::Image*> images;
  picture->GetComponentsInChildren(images, true);
  for (engine::Image* i : images) i->raycastTarget = false;
  setActive(t.badge, !missing.empty());
}

void Lookbook::Update() {
  if (nextPicture_ >= thumbs_.size()) return;
  if (engine::GameObject* c = containerGO.get(); !c || !c->activeInHierarchy()) return;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  do {
    buildPicture(nextPicture_++);
  } while (nextPicture_ < thumbs_.size() &&
           std::chrono::duration<double, std::milli>(Clock::now() - start).count() < kPictureBudgetMs);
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
  setActive(detailGO, true);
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
      .op("hideDetail", &Lookbook::hideDetail);
}
