#include "wardrobe/ItemHandler.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "ads/Analyticsmanager.h"
#include "ads/RewardDispatch.h"
#include "catalog/LevelFields.h"
#include "engine/Log.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Image.h"
#include "match/GameController.h"
#include "match/InGameplayUIManager.h"
#include "match/WornLook.h"
#include "menus/CheckIfTestBuild.h"
#include "platform/LocalDateTime.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"
#include "scenes/kit/ItemSlot.h"
#include "wardrobe/SceneLinks.h"
#include "wardrobe/Undo1.h"

namespace velmora {

using engine::GameObject;

namespace {

// Children of the item button template.
constexpr size_t kIconChild = 0;
constexpr size_t kBadgeChild = 1;
// Shown on a button whose record names no icon.
constexpr std::string_view kPlaceholderIcon = "ui/icon_decor";

constexpr int64_t kAdvertUnlockSeconds = 24 * 60 * 60;

bool readAllUnlocked() {
  CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  return flag && flag->testBuild;
}

}  // namespace

void ItemHandler::Start() {
  _gameplaySoundController = GameplaySoundController::instance();
  if (badgeAtStart()) showBadge(item().locked);
  GetReferences();
  CheckIfItemBoughtOrNot();
}

void ItemHandler::LateUpdate() {
  // The slot follows what the model wears, whoever changed it (a tap, undo, reset, another
  // item); it is redrawn only when that changes, so a scrolling list costs nothing here.
  const bool worn = isWorn();
  if (worn != shownWorn_) refreshPriceLabel();
}

engine::Button* ItemHandler::button() const { return gameObject() ? gameObject()->GetComponent<engine::Button>() : nullptr; }

void ItemHandler::GetReferences() {
  ItemRecord& it = item();
  // An icon the content does not have shows a placeholder, so the item can still be worn.
  const std::string& icon = it.icon;
  // Lipsticks show their icon too: the content draws item sprites in the model's frame, where a lip
  // shape is a few pixels at button size.
  iconMissing_ = icon.empty() || engine::AssetCache::get().spritePath(icon).empty();
  if (iconMissing_)
    engine::logWarning("wardrobe: ", categoryInfo(category()).handlerClass, " item ", it.index, ": icon \"", icon,
                       "\" is missing; showing a placeholder");
  const auto names = layerNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) bindRenderer(layers_[i], names[i]);
  const auto effects = effectNames();
  for (size_t i = 0; i < effects.size(); ++i)
    if (!effects[i].empty()) bindObject(effects_[i], effects[i]);
  bindExtras();
  adCount = it.adCount;
  refreshPriceLabel();
}

std::string ItemHandler::ownershipKey() {
  return std::string(categoryInfo(category()).ownershipPrefix) + std::to_string(item().index);
}

std::string ItemHandler::stampKey() { return std::string(categoryInfo(category()).stampPrefix) + std::to_string(item().index); }

void ItemHandler::CheckIfItemBoughtOrNot() {
  ItemRecord& it = item();
  auto& store = prefs();
  const auto setLocked = [&](bool v) {
    it.locked = v;
    // The level's own record changes too, so later matches of the run see the lock state.
    if (auto* panel = InGameplayUIManager::instance.get()) {
      if (LevelsSO* lvl = panel->currentLevel()) {
        std::vector<ItemRecord>& records = itemsOf(*lvl, category());
        if (it.index >= 0 && static_cast<size_t>(it.index) < records.size())
          records[static_cast<size_t>(it.index)].locked = v;
      }
    }
  };
  if (allUnlocked()) {
    setLocked(false);
    showBadge(false);
    AddItemToAiWhenUnlocked();
    refreshPriceLabel();
    return;
  }
  if (!store.HasKey(ownershipKey())) {
    if (it.locked) showBadge(true);
    refreshPriceLabel();
    return;
  }
  if (it.priceInCoins == 0) {
    setLocked(false);
    showBadge(false);
    AddItemToAiWhenUnlocked();
    refreshPriceLabel();
    return;
  }
  const std::string stamp = stampKey();
  if (store.HasKey(stamp)) {
    const auto when = platform::LocalDateTime::parse(store.GetString(stamp));
    // A stamp that cannot be read back proves nothing: the advert unlock counts as used up.
    const bool expired = !when || when->plusSeconds(kAdvertUnlockSeconds) < device().now();
    if (expired) {
      setLocked(true);
      store.DeleteKey(stamp);
      store.DeleteKey(ownershipKey());
      adCount += 1;
      showBadge(true);
      refreshPriceLabel();
      return;
    }
  }
  setLocked(false);
  showBadge(false);
  AddItemToAiWhenUnlocked();
  refreshPriceLabel();
}

void ItemHandler::takeAllUnlocked(bool on) {
  allUnlocked_ = on;
  allUnlockedKnown_ = true;
}

bool ItemHandler::allUnlocked() {
  // The flag's lookup walks the scenes; a category build reads it once for all its buttons.
  if (!allUnlockedKnown_) takeAllUnlocked(readAllUnlocked());
  return allUnlocked_;
}

bool ItemHandler::firstLaunch() { return prefs().GetInt("GameLaunch", 1) == 1; }

void ItemHandler::Switch() {
  // A tap reads the flag afresh, so a change made since the list was built counts.
  allUnlockedKnown_ = false;
  if (!passLaunchGate()) return;
  if (tapChecksOwnership()) CheckIfItemBoughtOrNot();
  playVariation();
  {
    // Whatever the tap takes off (the same item, or a top and bottom under a dress) scores no more.
    WornLook::Change change;
    wear();
    afterWear();
  }
  ShowBuyingOptionsIfItemLocked();
  afterBuyingOptions();
  sendTapEvent();
}

bool ItemHandler::isWorn() {
  auto* l = layers_[0].get();
  return l && !item().item.empty() && l->sprite == item().item;
}

void ItemHandler::wear() {
  if (!isWorn()) {
    putOn();
  } else {
    takeOff();
  }
}

void ItemHandler::putOn() {
  restartEffects();
  setLayers(item().item);
  writePoints();
}

void ItemHandler::takeOff() { undoCurrent(); }

void ItemHandler::resetLayers() { setLayers(""); }

void ItemHandler::undoCurrent() {
  if (auto* undo = Undo1::instance.get()) undo->undo();
}

void ItemHandler::playVariation() {
  if (auto* s = _gameplaySoundController.get()) s->playFromPool(GameplayAudioLibrary::variationsSound);
}

void ItemHandler::restartEffects() {
  for (auto& e : effects_) {
    if (GameObject* g = e.get()) {
      g->SetActive(false);
      g->SetActive(true);
    }
  }
}

void ItemHandler::setLayers(const std::string& sprite) {
  for (auto& l : layers_)
    if (auto* r = l.get()) r->sprite = sprite;
}

void ItemHandler::writePoints() { prefs().SetInt(std::string(categoryInfo(category()).pointsKey), item().itemPoints); }

void ItemHandler::sendTapEvent() {
  auto* panel = InGameplayUIManager::instance.get();
  LevelsSO* lvl = panel ? panel->currentLevel() : nullptr;
  auto* analytics = Analyticsmanager::instance.get();
  if (!analytics) return;
  const std::string theme = lvl ? lvl->objectiveText : std::string();
  analytics->CustomEvent(theme + std::string(categoryInfo(category()).eventInfix) + std::to_string(item().index));
}

void ItemHandler::DisableCurrentlySelectedButton(int) {
  auto* panel = InGameplayUIManager::instance.get();
  if (!panel) return;
  auto& list = panel->buttonsOf(category());
  if (list.empty()) return;
  for (auto& b : list)
    if (GameObject* g = b.get())
      if (auto* btn = g->GetComponent<engine::Button>()) btn->interactable = true;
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
  std::vector<std::string>* pool = poolByName(lvl->AiItemsassign, categoryInfo(category()).poolName);
  const std::string& sprite = item().item;
  if (!pool || sprite.empty()) return;
  if (std::find(pool->begin(), pool->end(), sprite) == pool->end()) pool->push_back(sprite);
}

void ItemHandler::ShowBuyingOptionsIfItemLocked() {
  ItemRecord& it = item();
  if (!it.locked) return;
  if (buyPanelWaitsForLaunch() && firstLaunch()) return;
  GameController* controller = GameController::instance();
  GameObject* panel = controller ? controller->BuyPanel.get() : nullptr;
  if (!panel) return;
  BuyPanel = panel;
  BuyPanelCoins = controller->BuyPanelCoinsText;
  AdsButton = panel->child(0) ? panel->child(0)->GetComponent<engine::Button>() : nullptr;
  coinsButton = panel->child(1) ? panel->child(1)->GetComponent<engine::Button>() : nullptr;
  closeButton = panel->child(2) ? panel->child(2)->GetComponent<engine::Button>() : nullptr;
  textAds = panel->child(3) ? panel->child(3)->GetComponent<engine::Text>() : nullptr;

  const std::string cls(categoryInfo(category()).handlerClass);
  engine::Weak<ItemHandler> self(this);
  auto listener = [self](void (ItemHandler::*op)()) {
    return [self, op] {
      if (ItemHandler* h = self.get()) (h->*op)();
    };
  };
  for (auto* b : {AdsButton.get(), coinsButton.get(), closeButton.get()})
    if (b) b->onClick.clear();
  if (auto* coins = coinsButton.get()) {
    if (it.priceInCoins != 0) {
      coins->interactable = true;
      coins->onClick.add(cls + ".BuyWithCoins", {}, listener(&ItemHandler::BuyWithCoins));
    } else {
      coins->interactable = false;
    }
  }
  if (auto* caption = textAds.get()) caption->text = it.priceInCoins != 0 ? "Use for 24 hours" : "Use forever";
  if (auto* ads = AdsButton.get()) ads->onClick.add(cls + ".BuyWithAds", {}, listener(&ItemHandler::BuyWithAds));
  if (auto* close = closeButton.get()) close->onClick.add(cls + ".CloseBuyPanel", {}, listener(&ItemHandler::CloseBuyPanel));
  if (auto* price = BuyPanelCoins.get()) price->text = std::to_string(it.priceInCoins);
  if (GameObject* notEnough = controller->notEnoughCoinsBuyPanel.get()) notEnough->SetActive(false);
  panel->SetActive(true);
}

void ItemHandler::BuyWithCoins() {
  ItemRecord& it = item();
  DataController* data = DataController::instance();
  GameController* controller = GameController::instance();
  // A negative authored price must never pay the player for buying.
  const int price = std::max<int32_t>(0, it.priceInCoins);
  if (data) {
    if (data->coins() < price) {
      if (GameObject* notEnough = controller ? controller->notEnoughCoinsBuyPanel.get() : nullptr)
        notEnough->SetActive(true);
    } else {
      data->RemoveCoins(price);
      prefs().SetInt(ownershipKey(), 0);
      CloseBuyPanel();
      if (controller) controller->getCoins();
    }
  }
  CheckIfItemBoughtOrNot();
}

void ItemHandler::BuyWithAds() {
  setMarker(true);
  engine::Weak<ItemHandler> self(this);
  RewardDispatch::request(categoryInfo(category()).requester, this, [self] {
    if (ItemHandler* h = self.get()) h->BuyItemAfterAds();
  });
  if (auto* ads = AdsController::Instance()) ads->ShowRewarded();
}

void ItemHandler::BuyItemAfterAds() {
  if (GameObject* panel = BuyPanel.get()) panel->SetActive(false);
  setMarker(false);
  RewardDispatch::cancel(categoryInfo(category()).requester);
  const int32_t before = adCount;
  adCount -= 1;
  if (before == 1) {
    prefs().SetInt(ownershipKey(), 0);
    prefs().SetString(stampKey(), device().now().toString());
  }
  CheckIfItemBoughtOrNot();
}

void ItemHandler::CloseBuyPanel() {
  auto* panel = InGameplayUIManager::instance.get();
  GameObject* main = panel ? panel->itemScrollViewMain.get() : nullptr;
  if (GameObject* buy = main ? main->child(1) : nullptr) buy->SetActive(false);
  else if (GameObject* own = BuyPanel.get()) own->SetActive(false);
  ResetItemIfNotBought();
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
  enableButtons(category());
}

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
  visitFields(item(), categoryInfo(category()), reader);
  return reader.found;
}

bool ItemHandler::badgeShown() const {
  GameObject* g = gameObject();
  GameObject* badge = g ? g->child(kBadgeChild) : nullptr;
  return badge && badge->activeSelf();
}

void ItemHandler::showBadge(bool on) {
  GameObject* g = gameObject();
  if (GameObject* badge = g ? g->child(kBadgeChild) : nullptr) badge->SetActive(on);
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
  state.advertsWatched = std::clamp<int32_t>(it.adCount - adCount, 0, state.advertsNeeded);
  state.worn = isWorn();
  shownWorn_ = state.worn;
  kit::showItemSlot(kit::itemSlotHandles(g), state);
}

void ItemHandler::bindRenderer(engine::Weak<engine::SpriteRenderer>& out, std::string_view name) {
  out = SceneLinks::component<engine::SpriteRenderer>(SceneLinks::references(), std::string(name));
}

void ItemHandler::bindObject(engine::Weak<engine::GameObject>& out, std::string_view name) {
  out = SceneLinks::object(SceneLinks::references(), std::string(name));
}

std::string ItemHandler::bindingSprite(std::string_view name) { return SceneLinks::text(SceneLinks::references(), std::string(name)); }

}  // namespace velmora
