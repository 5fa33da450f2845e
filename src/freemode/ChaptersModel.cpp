/*
 * Turns a chapter's necklace and earring lists into buttons, and handles their taps. Both lists
 * share one running index, necklaces first, which finds an item's record, its button and its
 * stored lock state under the chapter's number. An open item's tap wears it; a locked one's asks
 * for an advert, whose reward unlocks the item and switches its button to wearing. Call removeData
 * before dataPutting, which appends records without clearing the old ones.
 */
#include "freemode/ChaptersModel.h"

#include "engine/Inspector.h"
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

void ChaptersModel::removeData() {
  CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  // Zero counts make dataPutting write every item it has not recorded yet as open.
  if (flag && flag->testBuild) necklaceLocked = earringLocked = 0;
  ShoeDetailses.clear();
}

void ChaptersModel::dataPutting() {
  necklaceImages.clear();
  earringImages.clear();
  clearButtons();
  GameManager* gm = GameManager::instance.get();
  struct Group {
    const std::vector<std::string>* sprites;
    const std::vector<std::string>* icons;
    std::vector<engine::Weak<engine::Image>>* images;
    engine::GameObject* list;
    int locked;
    const char* operation;
  };
  // Necklaces must stay first: showRewardedVideo tells the two kinds apart by comparing the index
  // with the necklace count.
  const Group groups[] = {
      {&necklaceSprite, &necklaceIcon, &necklaceImages, gm ? gm->NecklaceList.get() : nullptr, necklaceLocked,
       "ChaptersModel.necklaceFunctionality"},
      {&earringSprite, &earringIcon, &earringImages, gm ? gm->EarringLongList.get() : nullptr, earringLocked,
       "ChaptersModel.earringsFunctionality"},
  };
  // Runs on across both groups while p restarts: after five necklaces the first earring has n 5, p
  // 0 and id 1.
  int n = 0;
  for (const Group& g : groups) {
    const int length = static_cast<int>(g.sprites->size());
    makeButtons(generalBtn.get(), g.list, length, *g.images,
                [&](int p, engine::GameObject* copy, const kit::ItemSlotHandles& slot) {
                  shoeDetails record;
                  record.shoe = (*g.sprites)[static_cast<size_t>(p)];
                  record.action = g.operation;
                  record.id = p + 1;
                  // Only an item without a stored state gets one, so unlocked items stay open on
                  // later runs. The locked ones are the last of the list: with 5 items and 2
                  // locked, p 3 gives 2 <= 2 and is locked, p 2 gives 3 and is open.
                  if (!shoeDetails::shoeLocked(n, chpNbr))
                    shoeDetails::setShoeLocked(n, length - p <= g.locked ? 1 : 0, chpNbr);
                  record.isLocked = shoeDetails::getShoeLocked(n, chpNbr) == 1;
                  ShoeDetailses.push_back(record);
                  // The record is kept even without a button, so the indexes still line up.
                  if (copy) {
                    copy->name = std::to_string(p + 1);
                    // An item without an icon of its own shows its sprite instead.
                    const std::string& icon = spriteAt(*g.icons, p).empty() ? record.shoe : spriteAt(*g.icons, p);
                    engine::Button* btn = slot.button.get();
                    if (record.isLocked) {
                      kit::showItemSlot(slot, {.icon = icon, .locked = true, .advertsNeeded = 1});
                      // The locked tap carries the shared index n, the open one the 1-based id
                      // within its own list.
                      if (btn) btn->onClick.add("ChaptersModel.showRewardedVideo", {n}, this);
                    } else {
                      kit::showItemSlot(slot, {.icon = icon});
                      if (btn) btn->onClick.add(record.action, {record.id}, this);
                    }
                  }
                  ++n;
                });
  }
  init();
}

void ChaptersModel::init() {
  instance = this;
  // Without the wardrobe the layers keep the values they already had.
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    necklace = d->necklaces;
    necklaceShine = d->necklacesShine;
    earring = d->earrings;
    earringShine = d->earringsShine;
  }
}

void ChaptersModel::necklaceFunctionality(int id) {
  // Necklace 1 is stored as 2 but read from the sprite list at 0.
  prefs().SetInt("necklaces", id + 1);
  wear(necklace, spriteAt(necklaceSprite, id - 1));
  soundManager::play(&soundManager::itemClick);
  restartEffect(necklaceShine);
}

void ChaptersModel::earringsFunctionality(int id) {
  prefs().SetInt("earrings", id + 1);
  wear(earring, spriteAt(earringSprite, id - 1));
  soundManager::play(&soundManager::itemClick);
  restartEffect(earringShine);
}

void ChaptersModel::showRewardedVideo(int index) {
  isShoeUnlocking = true;
  prefs().SetString("className", "CHAP_MODEL");
  soundManager::play(&soundManager::itemClick);
  if (index < 0 || index >= static_cast<int>(ShoeDetailses.size())) return;
  // With five necklaces, index 4 is the last necklace and 5 the first earring.
  const bool isNecklace = index < static_cast<int>(necklaceSprite.size());
  FreeRewards::request(isNecklace ? RewardRequester::OnClickNecklace : RewardRequester::OnClickEarrings, this,
                       [this, index] { shoeUnlocking(index); });
}

void ChaptersModel::shoeUnlocking(int index) {
  // Checked again because the reward arrives after the tap, when the records may have been
  // cleared.
  if (index < 0 || index >= static_cast<int>(ShoeDetailses.size())) return;
  shoeDetails& record = ShoeDetailses[static_cast<size_t>(index)];
  engine::Button* btn = button(index);
  // The old action has to go first, or a tap would go on asking for an advert after the unlock.
  if (btn) btn->onClick.clear();
  shoeAdRewards::setShoeReward(index, 0, chpNbr);
  // The stored state keeps the item open the next time dataPutting runs; the record only covers
  // the current list.
  shoeDetails::setShoeLocked(index, 0, chpNbr);
  record.isLocked = false;
  if (btn) {
    kit::ItemSlotHandles slot = kit::itemSlotHandles(btn->gameObject());
    // The record holds no icon, so the one already on the slot is reused, with the item's sprite
    // as fallback.
    kit::showItemSlot(slot, {.icon = slot.icon ? slot.icon->sprite : record.shoe});
    btn->onClick.add(record.action, {record.id}, this);
  }
  OnPlayMusic.raise();
}

}  // namespace velmora::freemode

using velmora::freemode::ChaptersModel;
// Click actions name these operations as text, such as "ChaptersModel.showRewardedVideo", so a
// renamed operation must be changed there too.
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
