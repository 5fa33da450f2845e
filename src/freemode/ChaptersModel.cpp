/*
 * Builds a chapter's accessory buttons and handles the taps on them. dataPutting numbers
 * necklaces, then earrings, with one running 0-based index shared by ShoeDetailses, buttons_ and
 * the stored locks, so these must stay in step. An unlocked button runs its wear operation with a
 * 1-based id within its own group. A locked one passes the running index to showRewardedVideo,
 * whose reward calls shoeUnlocking to free the item and rewire the button.
 */
#include "freemode/ChaptersModel.h"

#include "engine/Inspector.h"
#include "engine/World.h"
#include "freemode/FreeRewards.h"
#include "freemode/FreeUi.h"
#include "freemode/GameManager.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/soundManager.h"
#include "menus/CheckIfTestBuild.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"
#include "scenes/kit/ItemSlot.h"

namespace velmora::freemode {
namespace {
// The buttons go two levels down, into the first child of the list's first child. Null at either
// level means that no buttons are made, though the records still are.
engine::GameObject* container(engine::GameObject* list) {
  if (!list) return nullptr;
  engine::GameObject* first = list->child(0);
  return first ? first->child(0) : nullptr;
}
// An index outside the list yields a static empty string, so the returned reference stays valid
// after the call.
const std::string& at(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}
}  // namespace

void ChaptersModel::removeData() {
  CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  // Zero counts affect just the items whose lock has yet to be stored, because dataPutting keeps a
  // stored one.
  if (flag && flag->testBuild) necklaceLocked = earringLocked = 0;
  ShoeDetailses.clear();
}

void ChaptersModel::dataPutting() {
  necklaceImages.clear();
  earringImages.clear();
  buttons_.clear();
  GameManager* gm = GameManager::instance.get();
  struct Group {
    const std::vector<std::string>* sprites;
    const std::vector<std::string>* icons;
    std::vector<engine::Weak<engine::Image>>* images;
    engine::GameObject* list;
    int locked;
    const char* operation;
  };
  // The operation strings must match the names registered with the inspector below, and necklaces
  // must stay first because showRewardedVideo tells the groups apart by index.
  const Group groups[] = {
      {&necklaceSprite, &necklaceIcon, &necklaceImages, gm ? gm->NecklaceList.get() : nullptr, necklaceLocked,
       "ChaptersModel.necklaceFunctionality"},
      {&earringSprite, &earringIcon, &earringImages, gm ? gm->EarringLongList.get() : nullptr, earringLocked,
       "ChaptersModel.earringsFunctionality"},
  };
  engine::GameObject* templ = generalBtn.get();
  int n = 0;
  for (const Group& g : groups) {
    engine::GameObject* box = container(g.list);
    // Noted before the copies join the box, because it is moved to the last place once they are
    // all in.
    engine::GameObject* trailing = box && box->childCount() > 0 ? box->child(0) : nullptr;
    const int length = static_cast<int>(g.sprites->size());
    for (int p = 0; p < length; ++p, ++n) {
      shoeDetails record;
      record.shoe = (*g.sprites)[static_cast<size_t>(p)];
      record.action = g.operation;
      record.id = p + 1;
      // Locks the last items of a group: with 5 sprites and 2 locked, positions 3 and 4 get 1 and
      // the rest 0. A lock already stored is left alone, so an item unlocked earlier stays
      // unlocked.
      if (!shoeDetails::shoeLocked(n, chpNbr)) shoeDetails::setShoeLocked(n, length - p <= g.locked ? 1 : 0, chpNbr);
      record.isLocked = shoeDetails::getShoeLocked(n, chpNbr) == 1;
      ShoeDetailses.push_back(record);
      engine::Button* btn = nullptr;
      if (engine::GameObject* copy = templ && box ? engine::World::current().Instantiate(templ, box) : nullptr) {
        copy->name = std::to_string(p + 1);
        copy->SetActive(true);
        kit::ItemSlotHandles slot = kit::itemSlotHandles(copy);
        btn = slot.button.get();
        g.images->push_back(slot.background);
        // A missing or empty icon falls back to the item's sprite.
        const std::string& icon = at(*g.icons, p).empty() ? record.shoe : at(*g.icons, p);
        if (btn) btn->onClick.clear();
        if (record.isLocked) {
          kit::showItemSlot(slot, {.icon = icon, .locked = true, .advertsNeeded = 1});
          // Passes the running index n, not record.id: the first earring after 4 necklaces has
          // index 4 but id 1.
          if (btn) btn->onClick.add("ChaptersModel.showRewardedVideo", {n}, this);
        } else {
          kit::showItemSlot(slot, {.icon = icon});
          if (btn) btn->onClick.add(record.action, {record.id}, this);
        }
      }
      // Added even when null, so that a position in buttons_ keeps matching the one in
      // ShoeDetailses.
      buttons_.emplace_back(btn);
    }
    if (trailing && box) trailing->SetSiblingIndex(box->childCount() - 1);
  }
  init();
}

// Makes this chapter the current instance and copies the layers that the wear operations draw on.
// Without a dressesFunctionality the layers keep their earlier values.
void ChaptersModel::init() {
  instance = this;
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    necklace = d->necklaces;
    necklaceShine = d->necklacesShine;
    earring = d->earrings;
    earringShine = d->earringsShine;
  }
}

void ChaptersModel::necklaceFunctionality(int id) {
  // The preference holds id + 1 while the sprite list is read at id - 1: id 1 stores 2 and wears
  // sprite 0.
  prefs().SetInt("necklaces", id + 1);
  wear(necklace, at(necklaceSprite, id - 1));
  soundManager::play(&soundManager::itemClick);
  restartEffect(necklaceShine);
}

void ChaptersModel::earringsFunctionality(int id) {
  prefs().SetInt("earrings", id + 1);
  wear(earring, at(earringSprite, id - 1));
  soundManager::play(&soundManager::itemClick);
  restartEffect(earringShine);
}

void ChaptersModel::showRewardedVideo(int index) {
  isShoeUnlocking = true;
  prefs().SetString("className", "CHAP_MODEL");
  soundManager::play(&soundManager::itemClick);
  if (index < 0 || index >= static_cast<int>(ShoeDetailses.size())) return;
  // With 4 necklaces, index 3 is the last necklace and index 4 the first earring.
  const bool isNecklace = index < static_cast<int>(necklaceSprite.size());
  // Nothing is unlocked here; the item stays locked until the request runs the callback.
  FreeRewards::request(isNecklace ? RewardRequester::OnClickNecklace : RewardRequester::OnClickEarrings, this,
                       [this, index] { shoeUnlocking(index); });
}

engine::Button* ChaptersModel::button(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

void ChaptersModel::shoeUnlocking(int index) {
  // Checked again because ShoeDetailses may have been cleared since the tap, and this operation
  // can also be called directly.
  if (index < 0 || index >= static_cast<int>(ShoeDetailses.size())) return;
  shoeDetails& record = ShoeDetailses[static_cast<size_t>(index)];
  engine::Button* btn = button(index);
  // Removes the advert request, which would otherwise run beside the wear action added below.
  if (btn) btn->onClick.clear();
  shoeAdRewards::setShoeReward(index, 0, chpNbr);
  // The stored lock and the record change together, so the next dataPutting builds the item as
  // unlocked.
  shoeDetails::setShoeLocked(index, 0, chpNbr);
  record.isLocked = false;
  if (btn) {
    kit::ItemSlotHandles slot = kit::itemSlotHandles(btn->gameObject());
    // Reuses the icon the slot already shows, which keeps the choice made when the button was
    // built.
    kit::showItemSlot(slot, {.icon = slot.icon ? slot.icon->sprite : record.shoe});
    btn->onClick.add(record.action, {record.id}, this);
  }
  // Raised even if the item has no button, since the unlock itself is already stored.
  OnPlayMusic.raise();
}

}  // namespace velmora::freemode

using velmora::freemode::ChaptersModel;
ENGINE_INSPECT(ChaptersModel) {
  cls.field("chpNbr", &ChaptersModel::chpNbr)
      .field("generalBtn", &ChaptersModel::generalBtn).required()
      .property("ShoeDetailses", [](ChaptersModel& c) { return static_cast<int>(c.ShoeDetailses.size()); })
      .field("necklaceSprite", &ChaptersModel::necklaceSprite).field("earringSprite", &ChaptersModel::earringSprite)
      .field("necklaceLocked", &ChaptersModel::necklaceLocked).field("earringLocked", &ChaptersModel::earringLocked)
      .field("necklace", &ChaptersModel::necklace).field("earring", &ChaptersModel::earring)
      .field("necklaceShine", &ChaptersModel::necklaceShine).field("earringShine", &ChaptersModel::earringShine)
      .field("necklaceImages", &ChaptersModel::necklaceImages).field("earringImages", &ChaptersModel::earringImages)
      .field("necklaceIcon", &ChaptersModel::necklaceIcon).field("earringIcon", &ChaptersModel::earringIcon)
      .field("isShoeUnlocking", &ChaptersModel::isShoeUnlocking)
      .op("removeData", &ChaptersModel::removeData)
      .op("dataPutting", &ChaptersModel::dataPutting)
      .op("init", &ChaptersModel::init)
      .op("necklaceFunctionality", &ChaptersModel::necklaceFunctionality)
      .op("earringsFunctionality", &ChaptersModel::earringsFunctionality)
      .op("showRewardedVideo", &ChaptersModel::showRewardedVideo)
      .op("shoeUnlocking", &ChaptersModel::shoeUnlocking);
}
