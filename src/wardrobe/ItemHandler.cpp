/*
 * Runs one wardrobe item button: a tap puts the item on or takes it off the model, and a locked
 * item is tried on while a buy panel offers coins or adverts. The per-category rule steers the
 * shared code, so categories differ by data rather than by subclass. GetReferences must run before
 * the layers can be reached; after that a tap goes through tap, wear and
 * ShowBuyingOptionsIfItemLocked, and a purchase ends in CheckIfItemBoughtOrNot. Stored preference
 * keys decide ownership, and the record's locked flag follows them. The closing part registers the
 * handler names with the inspector.
 */
#include "wardrobe/ItemHandler.h"

#include <algorithm>
#include <utility>

#include "ads/AdsController.h"
#include "ads/Analyticsmanager.h"
#include "ads/RewardDispatch.h"
#include "audio/MomentSounds.h"
#include "catalog/LevelFields.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "match/BuyPanel.h"
#include "match/GameController.h"
#include "match/InGameplayUIManager.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "platform/LocalDateTime.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"
#include "scenes/kit/ItemSlot.h"
#include "wardrobe/MakeupApplication.h"
#include "wardrobe/TutorialGame.h"
#include "wardrobe/TutorialLevelController.h"
#include "wardrobe/TwoSidedRule.h"
#include "wardrobe/Undo1.h"

namespace velmora {

using engine::GameObject;

namespace {

// Children of the item button template.
constexpr size_t kBadgeChild = 1;
// Shown on a button whose record names no icon.
constexpr std::string_view kPlaceholderIcon = "ui/icon_decor";

// One day, 86400 seconds, counted from the moment the last advert was rewarded.
constexpr int64_t kAdvertUnlockSeconds = 24 * 60 * 60;

// Each category's request marker: the handler that asked for an advert last.
std::array<engine::Weak<ItemHandler>, kCategoryCount>& markers() {
  // Weak slots, so a handler destroyed while its advert runs reads back as null instead of
  // dangling.
  static std::array<engine::Weak<ItemHandler>, kCategoryCount> m;
  return m;
}

void show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

void showObjectOf(engine::SpriteRenderer* r, bool on) {
  if (r) show(r->gameObject(), on);
}

bool bare(const engine::SpriteRenderer* r) { return !r || r->sprite.empty(); }

}  // namespace

ItemHandler* ItemHandler::marker(Category c) { return markers()[static_cast<size_t>(c)].get(); }

ItemHandler* ItemHandler::instanceOf(Category c) {
  // The handler waiting for an advert goes first, so a lookup by category during the advert
  // reaches the one that asked. Otherwise the first active handler of the category is taken; the
  // walk stops once the callback returns false.
  if (ItemHandler* m = marker(c)) return m;
  if (!engine::World::exists()) return nullptr;
  ItemHandler* found = nullptr;
  engine::World::current().forEachActiveComponent([&](engine::Component* comp) {
    auto* h = dynamic_cast<ItemHandler*>(comp);
    if (h && h->category() == c) found = h;
    return found == nullptr;
  });
  return found;
}

References* ItemHandler::references() const { return references_.get(); }

engine::SpriteRenderer* ItemHandler::layer(size_t i) const {
  const References* refs = references_.get();
  // Null until GetReferences has run, for a slot above 1, and for a part that is not there, so
  // callers test the result.
  return refs && i < 2 ? refs->layer(rule().layers[i]).get() : nullptr;
}

engine::GameObject* ItemHandler::effect(size_t i) const {
  const References* refs = references_.get();
  return refs && i < 2 ? refs->effect(rule().effects[i]).get() : nullptr;
}

void ItemHandler::Start() {
  _gameplaySoundController = GameplaySoundController::instance();
  if (rule().brush != Brush::None) gameController_ = GameController::instance();
  if (rule().badgeAtStart) showBadge(item().locked);
  // The order matters: GetReferences sets adCount from the record, and the ownership check may
  // then add one for an expired unlock. Reversed, that extra advert would be lost.
  GetReferences();
  CheckIfItemBoughtOrNot();
}

void ItemHandler::LateUpdate() {
  // The slot follows what the model wears, whoever changed it (a tap, undo, reset, another
  // item); it is redrawn only when that changes, so a scrolling list costs nothing here.
  if (isWorn() != shownWorn_) refreshPriceLabel();
}

engine::Button* ItemHandler::button() const { return gameObject() ? gameObject()->GetComponent<engine::Button>() : nullptr; }

void ItemHandler::GetReferences() {
  ItemRecord& it = item();
  // An icon the content does not have shows a placeholder, so the item can still be worn.
  // Lipsticks show their icon too: the content draws item sprites in the model's frame, where a
  // lip shape is a few pixels at button size.
  iconMissing_ = it.icon.empty() || engine::AssetCache::get().spritePath(it.icon).empty();
  if (iconMissing_)
    engine::logWarning("wardrobe: ", className(), " item ", it.index, ": icon \"", it.icon,
                       "\" is missing; showing a placeholder");
  references_ = References::instance.get();
  adCount = it.adCount;
  // Comes last because the redraw reads iconMissing_ and adCount, and finds out through
  // references_ whether the item is worn.
  refreshPriceLabel();
}

void ItemHandler::Initialization() {
  GetReferences();
  // The bottoms' own binding step never ran the ownership check.
  if (rule().outfit != OutfitPiece::Bottom) CheckIfItemBoughtOrNot();
}

std::string ItemHandler::ownershipKey() const {
  // Owning an item means that this key exists. Purchases store 0 under it, and the checks here use
  // HasKey, so the value carries no meaning.
  return std::string(categoryInfo(category_).ownershipPrefix) + std::to_string(item().index);
}

std::string ItemHandler::stampKey() const {
  return std::string(categoryInfo(category_).stampPrefix) + std::to_string(item().index);
}

// Settles the lock in a fixed order: the unlock-all flag wins, a missing ownership key leaves the
// record's own flag as it is, a price of 0 keeps an owned item open without looking at the stamp,
// and a stamp then limits the unlock to a day. An owned item with no stamp, as after a coin
// purchase, stays open.
void ItemHandler::CheckIfItemBoughtOrNot() {
  ItemRecord& it = item();
  auto& store = prefs();
  const auto settle = [&](bool locked) {
    it.locked = locked;
    // The level's own record changes too, so later matches of the run see the lock state.
    if (auto* panel = InGameplayUIManager::instance.get()) {
      if (LevelsSO* lvl = panel->currentLevel()) {
        std::vector<ItemRecord>& records = itemsOf(*lvl, category_);
        // A record's index is also its position in the level's list, so it is checked against both
        // ends before use.
        if (it.index >= 0 && static_cast<size_t>(it.index) < records.size())
          records[static_cast<size_t>(it.index)].locked = locked;
      }
    }
    showBadge(locked);
    if (!locked) AddItemToAiWhenUnlocked();
    refreshPriceLabel();
  };
  if (allUnlocked()) return settle(false);
  if (!store.HasKey(ownershipKey())) {
    if (it.locked) showBadge(true);
    refreshPriceLabel();
    return;
  }
  if (it.priceInCoins == 0) return settle(false);
  const std::string stamp = stampKey();
  if (store.HasKey(stamp)) {
    const auto when = platform::LocalDateTime::parse(store.GetString(stamp));
    // A stamp that cannot be read back proves nothing: the advert unlock counts as used up.
    if (!when || when->plusSeconds(kAdvertUnlockSeconds) < device().now()) {
      // Both keys go together. With only the stamp removed, the next check would find ownership
      // without a time limit and open the item for good.
      store.DeleteKey(stamp);
      store.DeleteKey(ownershipKey());
      // The next unlock costs one advert more than the current count: fresh from a record asking
      // for 2, it becomes 3.
      adCount += 1;
      return settle(true);
    }
  }
  settle(false);
}

void ItemHandler::takeAllUnlocked(bool on) {
  allUnlocked_ = on;
  allUnlockedKnown_ = true;
}

bool ItemHandler::allUnlocked() {
  // The flag's lookup walks the scenes; a category build reads it once for all its buttons.
  if (!allUnlockedKnown_) takeAllUnlocked(InGameplayUIManager::allUnlocked());
  return allUnlocked_;
}

// A missing GameLaunch entry reads as 1, so a new profile counts as a first launch; any other
// stored number does not.
bool ItemHandler::firstLaunch() { return prefs().GetInt("GameLaunch", 1) == 1; }

// Only a category whose wear operation is itself called Switch passes the launch gate here. For
// the others Switch is the ungated route, and the name in wearOperation leads to wearTap, which is
// gated.
void ItemHandler::Switch() { tap(rule().wearOperation == "Switch"); }

void ItemHandler::wearTap() { tap(true); }

void ItemHandler::tap(bool gated) {
  // A tap reads the flag afresh, so a change made since the list was built counts.
  allUnlockedKnown_ = false;
  if (gated && !passLaunchGate()) return;
  if (rule().checksOwnershipFirst) CheckIfItemBoughtOrNot();
  playVariation();
  {
    // Whatever the tap takes off (the same item, or a top and bottom under a dress) scores no more.
    WornLook::Change change;
    wear();
  }
  // The item goes on before its lock matters, which gives the player a try-on. Closing the panel
  // without owning the item takes it off again in ResetItemIfNotBought.
  ShowBuyingOptionsIfItemLocked();
  afterBuyingOptions();
  sendTapEvent();
}

bool ItemHandler::passLaunchGate() {
  const LaunchGate gate = rule().gate;
  if (gate == LaunchGate::None || !firstLaunch()) return true;
  // On a gated first launch a locked item ignores the tap altogether, and the tutorial hears only
  // of taps on open items.
  if (item().locked) return false;
  if (TutorialGame* t = TutorialGame::instance.get()) {
    if (gate == LaunchGate::MakeupButton) t->makeupBtnClick();
    else t->lipstickSubcategoryClick();
  }
  return true;
}

bool ItemHandler::isWorn() const {
  const std::string& sprite = item().item;
  const auto shows = [&](size_t i) {
    const engine::SpriteRenderer* l = layer(i);
    // An empty item sprite never counts as worn; otherwise it would match a layer that is simply
    // bare.
    return l && !sprite.empty() && l->sprite == sprite;
  };
  // A pair counts as worn while both sides show it; make-up counts its first layer.
  const bool pair = rule().layers[1] != ModelLayer::None && rule().test != TapTest::Makeup;
  return shows(0) && (!pair || shows(1));
}

void ItemHandler::wear() {
  const WearRule& r = rule();
  TwoSidedRule::Tap decision = TwoSidedRule::Tap::PutOn;
  switch (r.test) {
    // Make-up has no take-off decision: tapping the worn shade applies it again. Returning here
    // also skips the outfit step below.
    case TapTest::Makeup: return applyMakeup();
    case TapTest::OneLayer: decision = isWorn() ? TwoSidedRule::Tap::TakeOff : TwoSidedRule::Tap::PutOn; break;
    case TapTest::TwoSided:
      // Earrings show both sides' objects on every tap, before the test.
      if (r.layerShownWhileWorn) showWorn(true);
      decision = TwoSidedRule::decide(layer(0), layer(1), item().item);
      break;
    case TapTest::Lens: decision = TwoSidedRule::decideLens(layer(0), layer(1), item().item); break;
  }
  if (decision == TwoSidedRule::Tap::PutOn) putOn();
  else if (decision == TwoSidedRule::Tap::TakeOff) takeOff();
  // A bottom on or off: with no top over it, the model's default top shows.
  if (r.outfit == OutfitPiece::Bottom) {
    // coverOutfit leaves the top alone when a bottom goes on, yet it clears a dress, so without
    // this step her upper body could be left bare.
    const References* refs = references_.get();
    if (refs && bare(refs->topReference.get())) show(refs->defaultTop.get(), true);
  }
}

void ItemHandler::putOn() {
  restartEffects();
  setLayers(item().item);
  coverOutfit();
  if (rule().layerShownWhileWorn) showWorn(true);
  writePoints();
}

void ItemHandler::takeOff() {
  switch (rule().worn) {
    case WornTap::Undo: undoCurrent(); break;
    case WornTap::UndoBracelet:
      if (Undo1* u = Undo1::instance.get()) u->UndoBracelet();
      break;
    case WornTap::UndoScarf:
      if (Undo1* u = Undo1::instance.get()) u->UndoScarf();
      break;
    case WornTap::TakeOff: resetLayers(); return;
  }
  if (rule().layerShownWhileWorn) showWorn(false);
}

void ItemHandler::resetLayers() {
  if (const References* refs = references_.get()) takeOffCategory(*refs, category_);
}

void ItemHandler::takeOffCategory(const References& refs, Category c) {
  const WearRule& r = categoryInfo(c).wear;
  const std::string& own = refs.ownLook(r.ownLook);
  for (ModelLayer l : r.layers)
    if (engine::SpriteRenderer* layer = refs.layer(l).get()) {
      layer->sprite = own;
      if (r.layerShownWhileWorn) showObjectOf(layer, false);
    }
  if (r.layerShownWhileWorn) showObjectOf(refs.layer(r.standIn).get(), true);
  // Nothing covers her where the piece was: her default top, bottom or both show.
  if (r.outfit == OutfitPiece::Top || r.outfit == OutfitPiece::Dress) show(refs.defaultTop.get(), true);
  if (r.outfit == OutfitPiece::Bottom || r.outfit == OutfitPiece::Dress) show(refs.defaultBottom.get(), true);
}

void ItemHandler::coverOutfit() {
  References* refs = references_.get();
  if (!refs) return;
  const auto clear = [](engine::SpriteRenderer* r) {
    if (r) r->sprite.clear();
  };
  switch (rule().outfit) {
    case OutfitPiece::None: break;
    case OutfitPiece::Top:
      clear(refs->dressReference.get());
      show(refs->defaultTop.get(), false);
      // The dress cleared just above also covered her legs. With no bottom worn either, the
      // default bottom has to return; with one worn, it is left as it is.
      if (bare(refs->bottomReference.get())) show(refs->defaultBottom.get(), true);
      break;
    case OutfitPiece::Bottom:
      // The matching check for the top is in wear, because it must run after a bottom is taken off
      // as well.
      show(refs->defaultBottom.get(), false);
      clear(refs->dressReference.get());
      break;
    case OutfitPiece::Dress:
      clear(refs->topReference.get());
      clear(refs->bottomReference.get());
      show(refs->defaultTop.get(), false);
      show(refs->defaultBottom.get(), false);
      break;
  }
}

void ItemHandler::showWorn(bool worn) {
  for (size_t i = 0; i < 2; ++i) showObjectOf(layer(i), worn);
  if (const References* refs = references_.get()) showObjectOf(refs->layer(rule().standIn).get(), !worn);
}

void ItemHandler::applyMakeup() {
  MakeupApplication::showBrush(rule().brush, true);
  StartCoroutine(applyLipstick());
  // Set here as well as inside the routine, so isWorn already sees the new sprite for the rest of
  // this tap, whenever the routine gets its first turn.
  setLayers(item().item);
  writePoints();
}

engine::Routine ItemHandler::applyLipstick() {
  const std::string sprite = item().item;
  const WearRule& r = rule();
  // The blocker and the brush stay up across the waits and are taken down only at the end, so an
  // added early exit has to hide both.
  MakeupApplication::showBlocker(true);
  MakeupApplication::playBrush(r.brushState);
  setAlpha(MakeupApplication::kFadeAlphas[0]);
  setLayers(sprite);
  co_await engine::Seconds(1.0);
  // The first alpha holds for one second and each middle one for stepWait. The bound i + 1 < size
  // leaves out the table's last entry; the fade ends on the exact 1.0 set below instead.
  for (size_t i = 1; i + 1 < std::size(MakeupApplication::kFadeAlphas); ++i) {
    setAlpha(MakeupApplication::kFadeAlphas[i]);
    co_await engine::Seconds(r.stepWait);
  }
  setAlpha(1.0f);
  MakeupApplication::showBrush(r.brush, false);
  MakeupApplication::showBlocker(false);
}

void ItemHandler::setAlpha(float a) {
  for (size_t i = 0; i < 2; ++i)
    if (auto* l = layer(i)) l->color = engine::Color{1.0f, 1.0f, 1.0f, a};
}

void ItemHandler::afterBuyingOptions() {
  switch (rule().after) {
    case AfterTap::None: break;
    case AfterTap::DisablesOwnButton:
      // Stays off until enableButtons runs, for example when a try-on is taken back.
      if (auto* b = button()) b->interactable = false;
      break;
    case AfterTap::TellsTutorialLevel:
      // Only the guided level has this controller; it is guided however it was reached (the
      // level menu leaves the versus mode stored).
      if (auto* t = TutorialLevelController::instance.get()) t->OnShoesWorn();
      break;
  }
}

void ItemHandler::undoCurrent() {
  if (auto* undo = Undo1::instance.get()) undo->undo();
}

void ItemHandler::playVariation() {
  if (auto* s = _gameplaySoundController.get()) s->playFromPool(GameplayAudioLibrary::variationsSound);
}

void ItemHandler::restartEffects() {
  for (size_t i = 0; i < 2; ++i) {
    if (GameObject* g = effect(i)) {
      // Switched off first, since an effect still active from an earlier tap would see no change
      // from SetActive(true) alone.
      g->SetActive(false);
      g->SetActive(true);
    }
  }
}

void ItemHandler::setLayers(const std::string& sprite) {
  for (size_t i = 0; i < 2; ++i)
    if (auto* l = layer(i)) l->sprite = sprite;
}

void ItemHandler::writePoints() { prefs().SetInt(std::string(categoryInfo(category_).pointsKey), item().itemPoints); }

void ItemHandler::sendTapEvent() {
  auto* panel = InGameplayUIManager::instance.get();
  LevelsSO* lvl = panel ? panel->currentLevel() : nullptr;
  auto* analytics = Analyticsmanager::instance.get();
  if (!analytics) return;
  const std::string theme = lvl ? lvl->objectiveText : std::string();
  analytics->CustomEvent(theme + std::string(categoryInfo(category_).eventInfix) + std::to_string(item().index));
}

void ItemHandler::DisableCurrentlySelectedButton(int) {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel || panel->buttonsOf(category_).empty()) return;
  enableButtons(category_);
  if (auto* own = button()) own->interactable = false;
}

void ItemHandler::enableButtons(Category c) {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  for (auto& b : panel->buttonsOf(c))
    if (GameObject* g = b.get())
      if (auto* btn = g->GetComponent<engine::Button>()) btn->interactable = true;
}

void ItemHandler::AddItemToAiWhenUnlocked() {
  auto* panel = InGameplayUIManager::instance.get();
  LevelsSO* lvl = panel ? panel->currentLevel() : nullptr;
  if (!lvl) return;
  std::vector<std::string>* pool = poolByName(lvl->AiItemsassign, categoryInfo(category_).poolName);
  const std::string& sprite = item().item;
  if (!pool || sprite.empty()) return;
  // The ownership check runs this each time it finds the item open, so the search keeps the sprite
  // from entering the pool twice.
  if (std::find(pool->begin(), pool->end(), sprite) == pool->end()) pool->push_back(sprite);
}

velmora::BuyPanel* ItemHandler::buyPanel() const {
  GameController* controller = GameController::instance();
  return controller ? controller->buyPanel() : nullptr;
}

void ItemHandler::ShowBuyingOptionsIfItemLocked() {
  ItemRecord& it = item();
  if (!it.locked) return;
  if (rule().gate == LaunchGate::MakeupButton && firstLaunch()) return;
  velmora::BuyPanel* panel = buyPanel();
  if (!panel) return;
  const BuyPanelHandles& parts = panel->parts;
  // Kept on the handler because BuyItemAfterAds and CloseBuyPanel later hide the panel through
  // BuyPanel.
  BuyPanel = parts.buyPanel;
  BuyPanelCoins = parts.textCoins;
  AdsButton = parts.adsButton;
  coinsButton = parts.coinsButton;
  closeButton = parts.closeButton;
  textAds = parts.textAds;

  // The panel can outlive this button, so its callbacks hold a weak pointer and do nothing once
  // the handler is gone.
  engine::Weak<ItemHandler> self(this);
  auto run = [self](void (ItemHandler::*op)()) {
    return [self, op] {
      if (ItemHandler* h = self.get()) (h->*op)();
    };
  };
  BuyOffer offer;
  offer.owner = std::string(className());
  offer.price = it.priceInCoins;
  // A record of 3 with one advert watched gives 2 left of 3 needed. After an expiry a record of 2
  // has adCount 3, so the max below gives 3 left of 3.
  offer.advertsLeft = adCount;
  // An expired unlock asks one advert more than the record: the count shown includes it.
  offer.advertsNeeded = std::max(it.adCount, adCount);
  offer.buyWithCoins = run(&ItemHandler::BuyWithCoins);
  offer.watchAdvert = run(&ItemHandler::BuyWithAds);
  offer.close = run(&ItemHandler::CloseBuyPanel);
  panel->open(offer);
  if (rule().brushWithBuyPanel) MakeupApplication::showBrush(rule().brush, true);
}

void ItemHandler::BuyWithCoins() {
  ItemRecord& it = item();
  DataController* data = DataController::instance();
  // A negative authored price must never pay the player for buying.
  const int price = std::max<int32_t>(0, it.priceInCoins);
  if (data) {
    // An equal balance is enough: 100 coins buy an item priced 100. When the player is short, the
    // panel stays open with the balance notice and nothing is stored.
    if (data->coins() < price) {
      MomentSounds::play(Moment::NotEnoughCoins);
      if (velmora::BuyPanel* panel = buyPanel()) panel->showShortBalance(price, data->coins());
    } else {
      data->RemoveCoins(price);
      MomentSounds::play(Moment::CoinsPaid);
      // Written before CloseBuyPanel, because the item still counts as locked at that point and
      // only this key keeps it on the model. The check at the end of the method then clears the
      // lock.
      prefs().SetInt(ownershipKey(), 0);
      CloseBuyPanel();
      if (GameController* controller = GameController::instance()) controller->getCoins();
    }
  }
  CheckIfItemBoughtOrNot();
}

void ItemHandler::BuyWithAds() {
  // The marker and the request are set before the advert starts, so a reward finds its handler
  // however soon it arrives.
  markers()[static_cast<size_t>(category_)] = this;
  engine::Weak<ItemHandler> self(this);
  RewardDispatch::request(categoryInfo(category_).requester, this, [self] {
    if (ItemHandler* h = self.get()) h->BuyItemAfterAds();
  });
  if (auto* ads = AdsController::Instance()) ads->ShowRewarded();
}

void ItemHandler::BuyItemAfterAds() {
  if (GameObject* panel = BuyPanel.get()) panel->SetActive(false);
  markers()[static_cast<size_t>(category_)] = nullptr;
  RewardDispatch::cancel(categoryInfo(category_).requester);
  const int32_t before = adCount;
  adCount -= 1;
  // Only the last advert unlocks. Starting from 2, the first reward leaves 1 and stores nothing;
  // the second sees before == 1 and writes the ownership key and its time stamp.
  if (before == 1) {
    MomentSounds::play(Moment::Purchase);
    prefs().SetInt(ownershipKey(), 0);
    prefs().SetString(stampKey(), device().now().toString());
  }
  CheckIfItemBoughtOrNot();
}

void ItemHandler::CloseBuyPanel() {
  const bool paired = rule().brushWithBuyPanel;
  // The paired make-up puts her own look back before the panel closes: the change that takes
  // the try-on off starts here. An item just bought stays on the model.
  WornLook::Change change;
  if (paired && !prefs().HasKey(ownershipKey())) resetLayers();
  auto* panel = InGameplayUIManager::instance.get();
  GameObject* main = panel ? panel->itemScrollViewMain.get() : nullptr;
  // The panel is looked up by position, as the second child of itemScrollViewMain; the handle
  // saved when it was opened serves only when that child is not found.
  if (GameObject* buy = main ? main->child(1) : nullptr) buy->SetActive(false);
  else if (GameObject* own = BuyPanel.get()) own->SetActive(false);
  ResetItemIfNotBought();
  if (paired) MakeupApplication::showBrush(rule().brush, false);
}

void ItemHandler::ResetItemIfNotBought() {
  if (!item().locked) return;
  // A purchase closes the panel before the ownership check clears `locked`: what was just
  // bought stays on the model.
  if (prefs().HasKey(ownershipKey())) return;
  {
    WornLook::Change change;
    resetLayers();
  }
  enableButtons(category_);
}

// Walks the record's fields with a visitor and compares names, so a field becomes readable once
// visitFields names it. Numbers and flags come out as text, and the two DailyPack flags under a
// dotted name ending in .Pack1 or .Pack2. An unknown name returns false and leaves value
// untouched.
bool ItemHandler::readRecordField(const std::string& name, std::string& value) {
  struct Reader {
    const std::string& wanted;
    std::string& out;
    bool found = false;
    void field(const char* n, int32_t& v) { hit(n, std::to_string(v)); }
    void field(const char* n, bool& v) { hit(n, v ? "true" : "false"); }
    void sprite(const char* n, std::string& v, SpriteRule) { hit(n, v); }
    void record(const char* n, DailyPack& p) {
      hit(std::string(n) + ".Pack1", p.Pack1 ? "true" : "false");
      hit(std::string(n) + ".Pack2", p.Pack2 ? "true" : "false");
    }
    void hit(const std::string& n, const std::string& v) {
      if (n == wanted) {
        out = v;
        found = true;
      }
    }
  } reader{name, value};
  visitFields(item(), categoryInfo(category_), reader);
  return reader.found;
}

bool ItemHandler::badgeShown() const {
  GameObject* g = gameObject();
  GameObject* badge = g ? g->child(kBadgeChild) : nullptr;
  return badge && badge->activeSelf();
}

void ItemHandler::showBadge(bool on) {
  GameObject* g = gameObject();
  show(g ? g->child(kBadgeChild) : nullptr, on);
}

void ItemHandler::refreshPriceLabel() {
  GameObject* g = gameObject();
  if (!g) return;
  ItemRecord& it = item();
  kit::ItemSlotState state;
  state.icon = iconMissing_ ? std::string(kPlaceholderIcon) : it.icon;
  state.locked = it.locked && !allUnlocked();
  state.price = std::max<int32_t>(0, it.priceInCoins);
  state.advertsNeeded = std::max<int32_t>(0, it.adCount);
  // Adverts watched are the record's count minus those left: 3 - 1 shows 2 of 3. After an expiry 2
  // - 3 is negative and is raised to 0. advertsNeeded was floored at 0 above, which std::clamp
  // needs, as its upper bound may not lie below the lower one.
  state.advertsWatched = std::clamp<int32_t>(it.adCount - adCount, 0, state.advertsNeeded);
  state.worn = isWorn();
  // Remembering what was drawn is what stops LateUpdate from redrawing every frame.
  shownWorn_ = state.worn;
  kit::showItemSlot(kit::itemSlotHandles(g), state);
}

namespace {

using Builder = engine::ClassBuilder<ItemHandler>;
using Op = void (ItemHandler::*)();

// The model's parts a category's handler publishes beside its own layers, under the scene
// bindings' names: the rest of the outfit for tops, bottoms and dresses, her own hair for hair.
void describeNeighbours(Builder& cls, const WearRule& rule) {
  const auto renderer = [&](const char* name, engine::Weak<engine::SpriteRenderer> References::*m) {
    // The getter is stored and runs after this function has returned, so it copies the member
    // pointer m instead of referring to it. Before GetReferences has run it yields null.
    cls.property(name, [m](ItemHandler& h) -> engine::Object* { return h.references() ? (h.references()->*m).get() : nullptr; });
  };
  const auto object = [&](const char* name, engine::Weak<engine::GameObject> References::*m) {
    cls.property(name, [m](ItemHandler& h) -> engine::Object* { return h.references() ? (h.references()->*m).get() : nullptr; });
  };
  switch (rule.outfit) {
    case OutfitPiece::None: break;
    case OutfitPiece::Top:
      renderer("dressReference", &References::dressReference);
      // Declared for the authored layout; never set.
      cls.property("dressReferenceSr", [](ItemHandler&) -> engine::Object* { return nullptr; });
      object("defaultTop", &References::defaultTop);
      object("defaultBottom", &References::defaultBottom);
      renderer("bottomReference", &References::bottomReference);
      break;
    case OutfitPiece::Bottom:
      object("defaultBottom", &References::defaultBottom);
      renderer("dressReference", &References::dressReference);
      renderer("topReference", &References::topReference);
      object("defaultTop", &References::defaultTop);
      break;
    case OutfitPiece::Dress:
      renderer("topReference", &References::topReference);
      renderer("bottomReference", &References::bottomReference);
      object("defaultTop", &References::defaultTop);
      object("defaultBottom", &References::defaultBottom);
      break;
  }
  if (rule.standIn != ModelLayer::None) {
    const ModelLayer standIn = rule.standIn;
    cls.property(std::string(References::nameOf(standIn)), [standIn](ItemHandler& h) -> engine::Object* {
      return h.references() ? h.references()->layer(standIn).get() : nullptr;
    });
  }
}

// Every name registers the same reference fields (the buy panel's); what differs per category
// is read through properties, so a copy's references are remapped alike whichever name it has.
void describeHandler(Builder& cls, Category c) {
  const CategoryTraits& traits = categoryInfo(c);
  const WearRule& rule = traits.wear;
  // The names share one C++ class, so this filter by category is what ties a name to its own
  // handlers.
  cls.only([c](const ItemHandler& h) { return h.category() == c; })
      .instance([c]() -> engine::Component* { return ItemHandler::instanceOf(c); })
      .field("BuyPanel", &ItemHandler::BuyPanel)
      .field("AdsButton", &ItemHandler::AdsButton)
      .field("coinsButton", &ItemHandler::coinsButton)
      .field("closeButton", &ItemHandler::closeButton)
      .field("scrollView", &ItemHandler::scrollView)
      .field("adCount", &ItemHandler::adCount)
      .field("textAds", &ItemHandler::textAds)
      .field("_gameplaySoundController", &ItemHandler::_gameplaySoundController)
      .field("BuyPanelCoins", &ItemHandler::BuyPanelCoins)
      .property("locked", [](ItemHandler& h) { return h.item().locked; })
      .property("index", [](ItemHandler& h) { return static_cast<int>(h.item().index); })
      .property(std::string(traits.recordField) + ".index", [](ItemHandler& h) { return static_cast<int>(h.item().index); })
      .property("priceInCoins", [](ItemHandler& h) { return static_cast<int>(h.item().priceInCoins); })
      .property("badge", [](ItemHandler& h) { return h.badgeShown(); })
      .property("worn", [](ItemHandler& h) { return h.isWorn(); })
      .property("interactable", [](ItemHandler& h) { return h.button() && h.button()->interactable; })
      .property("advertPending", [c](ItemHandler&) { return RewardDispatch::pending(categoryInfo(c).requester); });
  // The getters capture the slot number, not the renderer, so each read sees the model's current
  // layer or effect. Unused slots publish nothing.
  for (size_t i = 0; i < 2; ++i) {
    if (rule.layers[i] != ModelLayer::None)
      cls.property(std::string(References::nameOf(rule.layers[i])), [i](ItemHandler& h) -> engine::Object* { return h.layer(i); });
    if (rule.effects[i] != ModelEffect::None)
      cls.property(std::string(References::nameOf(rule.effects[i])), [i](ItemHandler& h) -> engine::Object* { return h.effect(i); });
  }
  describeNeighbours(cls, rule);
  if (rule.brush != Brush::None)
    cls.property("__gameController", [](ItemHandler& h) -> engine::Object* { return h.gameController(); });
  if (rule.brushWithBuyPanel)
    cls.property("_references", [](ItemHandler& h) -> engine::Object* { return h.references(); })
        .field("conditionCheck", &ItemHandler::conditionCheck);
  cls.op("GetReferences", &ItemHandler::GetReferences)
      .op("CheckIfItemBoughtOrNot", &ItemHandler::CheckIfItemBoughtOrNot)
      .op("DisableCurrentlySelectedButton", &ItemHandler::DisableCurrentlySelectedButton)
      .op("AddItemToAiWhenUnlocked", &ItemHandler::AddItemToAiWhenUnlocked)
      .op("ShowBuyingOptionsIfItemLocked", &ItemHandler::ShowBuyingOptionsIfItemLocked)
      .op("BuyWithCoins", &ItemHandler::BuyWithCoins)
      .op("BuyWithAds", &ItemHandler::BuyWithAds)
      .op("BuyItemAfterAds", &ItemHandler::BuyItemAfterAds)
      .op("CloseBuyPanel", &ItemHandler::CloseBuyPanel)
      .op("Switch", &ItemHandler::Switch)
      .op(std::string(rule.resetOperation), &ItemHandler::ResetItemIfNotBought);
  // Switch was registered above whatever the category; only a different wear name needs an entry
  // of its own, and that one always passes through the launch gate.
  if (rule.wearOperation != "Switch") cls.op(std::string(rule.wearOperation), &ItemHandler::wearTap);
  if (rule.outfit == OutfitPiece::Top || rule.outfit == OutfitPiece::Bottom)
    cls.op("Initialization", &ItemHandler::Initialization);
}

template <size_t I>
void describeCategory(Builder& cls) {
  describeHandler(cls, static_cast<Category>(I));
}

template <size_t... I>
bool registerHandlers(std::index_sequence<I...>) {
  (engine::Inspector::get().registerClass<ItemHandler>(std::string(kCategoryTable[I].handlerClass), &describeCategory<I>),
   ...);
  return true;
}

// Its initialiser runs the registration while static objects are set up; the value itself is not
// read.
[[maybe_unused]] const bool registered = registerHandlers(std::make_index_sequence<kCategoryCount>{});

}  // namespace

}  // namespace velmora
