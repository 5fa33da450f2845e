/*
 * Turns one level's garment lists into wardrobe buttons, wears the tapped item on the figure and
 * unlocks items through rewarded adverts. Call removeData before dataPutting, which only appends
 * to the item records, then locks or binds each button and finishes with init. A single running
 * number ties together an item's button, its record, its stored lock and its advert count. A tap
 * on an open item runs one of the wearing operations; a tap on a locked one goes through
 * showRewardedVideo to dressUnlocking, which rebinds the button to the wearing operation. Saved
 * preferences carry the current choice, with 0 standing for no shirt or no pants chosen.
 */
#include "freemode/LevelsModel.h"

#include <array>

#include "engine/Inspector.h"
#include "freemode/FreeRewards.h"
#include "freemode/FreeUi.h"
#include "freemode/GameManager.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/listSubCategoryManager.h"
#include "freemode/soundManager.h"
#include "menus/CheckIfTestBuild.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"
#include "scenes/kit/ItemSlot.h"

namespace velmora::freemode {
namespace {

// One list of the level as it is turned into buttons.
struct Group {
  const std::vector<std::string>* sprites;
  const std::vector<std::string>* icons;  // null: the sprite is its own icon
  // The three full dress groups share one image vector, as do the three pants groups, so its
  // entries run top, mid, bottom in the order the groups are built.
  std::vector<engine::Weak<engine::Image>>* images;
  // Null when there is no GameManager; the items then still get numbers and records, just no
  // visible buttons.
  engine::GameObject* list;
  // Counted from the end of the group: a value of 3 locks its last three items on their first
  // build.
  int locked;
  int locked2;  // -1: no two-advert items in this group
  dressType type;
  dressSpriteType slot;
  const char* operation;
  const char* slotName;  // null: the operation takes only the position
};

engine::GameObject* obj(const engine::Weak<engine::GameObject>& w) { return w.get(); }

// One of a garment's three drawn parts (top, mid, bottom) with its heart effect and its pictures.
struct WornSlot {
  // Compared with the slot name bound to the button, so it must match the group's slotName
  // spelling exactly.
  const char* name;
  // Points at the model's own member, so wearing or clearing through it changes what the next tap
  // sees.
  engine::Weak<engine::Image>* layer;
  engine::Weak<engine::GameObject>* heart;
  const std::vector<std::string>* list;
};

// Wears picture i in the named part and clears the other two; an unknown part changes nothing.
void wearInSlot(const std::array<WornSlot, 3>& slots, const std::string& slot, int i) {
  // The name is checked before anything is touched; a single loop would clear parts ahead of
  // finding out that none of them matches.
  bool known = false;
  for (const WornSlot& s : slots) known = known || slot == s.name;
  if (!known) return;
  for (const WornSlot& s : slots) {
    if (slot == s.name) {
      restartEffect(*s.heart);
      wear(*s.layer, spriteAt(*s.list, i));
    } else {
      clearLayer(*s.layer);
    }
  }
}

// Redraws the whole slot as locked with its advert progress; needed 2 and watched 1 is the state
// after the first of two adverts. The tap action is left alone, so the caller has to bind it.
void showLockOverlay(engine::GameObject* slot, const std::string& icon, int needed, int watched) {
  kit::ItemSlotHandles h = kit::itemSlotHandles(slot);
  kit::showItemSlot(h, {.icon = icon, .locked = true, .advertsNeeded = needed, .advertsWatched = watched});
}

// Passes nothing but the icon, leaving the lock and advert values at the defaults of the slot's
// settings. The tap action is not changed here either.
void hideLockOverlay(engine::GameObject* slot, const std::string& icon) {
  kit::showItemSlot(kit::itemSlotHandles(slot), {.icon = icon});
}

// Swaps the leading folder: "items/a" loses its first 6 characters and becomes "icons/a". A name
// without that prefix, including an empty one, comes back unchanged.
std::string iconOf(const std::string& sprite) {
  return sprite.rfind("items/", 0) == 0 ? "icons/" + sprite.substr(6) : sprite;
}

// Works out the kind of item from its number, because shoes and bags carry the type full in their
// records just like dresses. This relies on dataPutting numbering shoes first and bags second:
// with 4 shoes and 3 bags, 0 to 3 are shoes, 4 to 6 are bags, and from 7 on the type decides.
RewardRequester requesterFor(dressType type, int index, const LevelsModel& m) {
  const int shoes = static_cast<int>(m.shoeSprite.size());
  const int bags = static_cast<int>(m.bagsSprite.size());
  if (index < shoes) return RewardRequester::OnClickShoes;
  if (index < shoes + bags) return RewardRequester::OnClickPurse;
  if (type == dressType::full) return RewardRequester::OnClickDress;
  return type == dressType::top ? RewardRequester::OnClickTop : RewardRequester::OnClickBottom;
}

}  // namespace

// Prepares the model for a fresh build. In a test build it overwrites the lock counts in this
// object, which has an effect only if it happens before dataPutting reads them.
void LevelsModel::removeData() {
  CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  if (flag && flag->testBuild) {
    shoeLocked = 0;
    for (int* count : {&shirtTopLocked, &pantTopocked, &pantMidLocked, &pantBottomLocked, &fullTopLocked,
                       &fullMidLocked, &fullBottomLocked, &shirtTopLocked2Ads, &pantTopLocked2Ads,
                       &pantMidLocked2Ads, &pantBottomLocked2Ads, &fullTopLocked2Ads, &fullMidLocked2Ads,
                       &fullBottomLocked2Ads})
      *count = 0;
  }
  // Record positions must equal item numbers, and dataPutting appends without clearing, so old
  // records have to go before a rebuild.
  DressDetailses.clear();
}

// Builds the buttons and records of the whole level in one pass. Stored lock states win over the
// configured counts, so an item unlocked earlier stays open when the level is built again.
void LevelsModel::dataPutting() {
  // Cleared once up front and not per group, since several groups append to the same vector.
  for (Images* list : {&shoesImages, &bagsImages, &fullDressImages, &shirtsImages, &pantsImages}) list->clear();
  clearButtons();
  GameManager* gm = GameManager::instance.get();
  auto listOf = [&](engine::Weak<engine::GameObject> GameManager::*field) {
    return gm ? obj(gm->*field) : nullptr;
  };
  using D = dressType;
  using S = dressSpriteType;
  // The order of the rows fixes the item numbers. Stored locks and advert counts are keyed by
  // those numbers and requesterFor expects shoes, then bags, at the front, so moving a row or
  // changing a list's length attaches saved states to different items.
  const Group groups[] = {
      {&shoeSprite, &shoeIcons, &shoesImages, listOf(&GameManager::shoeWedgeList), shoeLocked, -1, D::full, S::top,
       "LevelsModel.shoesFunctionality", nullptr},
      {&bagsSprite, &bagsIcons, &bagsImages, listOf(&GameManager::bagList), bagsLocked, -1, D::full, S::top,
       "LevelsModel.bagsFunctionality", nullptr},
      {&fullDressTop, nullptr, &fullDressImages, listOf(&GameManager::fullDressesList), fullTopLocked,
       fullTopLocked2Ads, D::full, S::top, "LevelsModel.fullDressesFunctionality", "top"},
      {&fullDressMid, nullptr, &fullDressImages, listOf(&GameManager::fullDressesList), fullMidLocked,
       fullMidLocked2Ads, D::full, S::mid, "LevelsModel.fullDressesFunctionality", "mid"},
      {&fullDressBottom, nullptr, &fullDressImages, listOf(&GameManager::fullDressesList), fullBottomLocked,
       fullBottomLocked2Ads, D::full, S::bottom, "LevelsModel.fullDressesFunctionality", "bottom"},
      {&pantsTop, nullptr, &pantsImages, listOf(&GameManager::pantList), pantTopocked, pantTopLocked2Ads, D::bottom,
       S::top, "LevelsModel.pantsFunctionality", "top"},
      {&pantsMid, nullptr, &pantsImages, listOf(&GameManager::pantList), pantMidLocked, pantMidLocked2Ads, D::bottom,
       S::mid, "LevelsModel.pantsFunctionality", "mid"},
      {&pantsBottom, nullptr, &pantsImages, listOf(&GameManager::pantList), pantBottomLocked, pantBottomLocked2Ads,
       D::bottom, S::bottom, "LevelsModel.pantsFunctionality", "bottom"},
      {&shirtTop, nullptr, &shirtsImages, listOf(&GameManager::shirtList), shirtTopLocked, shirtTopLocked2Ads, D::top,
       S::top, "LevelsModel.shirtFunctionality", "top"},
  };
  // Runs on across the groups while p restarts at 0: with 2 shoes and 1 bag, the first item of the
  // next group has n = 3 and p = 0.
  int n = 0;
  for (const Group& g : groups) {
    const int length = static_cast<int>(g.sprites->size());
    makeButtons(generalBtn.get(), g.list, length, *g.images,
                [&](int p, engine::GameObject* copy, const kit::ItemSlotHandles& slot) {
                  const std::string& sprite = (*g.sprites)[static_cast<size_t>(p)];
                  dressDetails record;
                  record._DressType = g.slotName ? g.type : dressType::full;
                  record._DressSpriteType = g.slotName ? g.slot : dressSpriteType::top;
                  record.dress = sprite;
                  record.action = g.operation;
                  // The arguments must fit the operation's parameters: garments take the item
                  // number, the part name and the position in their sprite list, while shoes and
                  // bags take the position alone.
                  record.args = g.slotName ? std::vector<engine::Value>{n, std::string(g.slotName), p}
                                           : std::vector<engine::Value>{p};
                  // Defaults are written just once per item and level; without this check each
                  // build would lock again what the player has already unlocked.
                  if (!dressDetails::dressLocked(n, levelNbr)) {
                    dressDetails::setDressLocked(n, 0, levelNbr);
                    // Locks the tail of the group. With 10 sprites and a count of 3, p = 7 gives
                    // 10 - 7 = 3 and is locked, while p = 6 gives 4 and stays open.
                    if (length - p <= g.locked) dressDetails::setDressLocked(n, 1, levelNbr);
                  }
                  const bool locked = dressDetails::getDressLocked(n, levelNbr) == 1;
                  record.isLocked = locked;
                  // Added even when no copy could be made, keeping records in step with the button
                  // entries that makeButtons adds for each item.
                  DressDetailses.push_back(record);
                  if (copy) {
                    copy->name = std::to_string(n);
                    copy->transform().localScale = {1, 1};
                    // Clothes show the framed picture of the same name (icons/... beside items/...).
                    const std::string icon = g.icons ? spriteAt(*g.icons, p) : iconOf(sprite);
                    engine::Button* btn = slot.button.get();
                    // The two-advert items are the last ones within the locked tail. With 10
                    // sprites, 3 locked and 1 needing two adverts, p = 7 and 8 take one advert and
                    // p = 9 takes two. Shoes and bags carry -1 and never get here.
                    if (locked && g.locked2 >= 0 && length - p <= g.locked2) {
                      // The watched count comes from storage, so an item halfway through its two
                      // adverts still shows its progress after a rebuild.
                      showLockOverlay(copy, icon, 2, AdRewards::getDressReward(n, levelNbr));
                      if (btn) btn->onClick.add("LevelsModel.showRewardedVideo", {2, n}, this);
                    } else if (locked) {
                      showLockOverlay(copy, icon, 1, 0);
                      if (btn) btn->onClick.add("LevelsModel.showRewardedVideo", {1, n}, this);
                    } else {
                      hideLockOverlay(copy, icon);
                      if (btn) btn->onClick.add(record.action, record.args, this);
                    }
                  }
                  // Must stay outside the check for a copy: an item without a button still uses up
                  // its number.
                  ++n;
                });
  }
  init();
}

// Makes this model the current one and takes over the figure's layers and effects from the scene's
// managers. A manager that is absent leaves the matching members as they were. The wearing
// operations draw on these members, so init has to run before the first tap.
void LevelsModel::init() {
  instance = this;
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    fullDressSpriteTop = d->fullDressSpriteTop;
    fullDressSpriteMid = d->fullDressSpriteMid;
    fullDressSpriteBottom = d->fullDressSpriteBottom;
    shirtSpriteTop = d->shirtSpriteTop;
    pantSpriteTop = d->pantSpriteTop;
    pantSpriteMid = d->pantSpriteMid;
    pantSpriteBottom = d->pantSpriteBottom;
    fullDressSpriteTopHeart = d->fullDressSpriteTopHeart;
    fullDressSpriteMidHeart = d->fullDressSpriteMidHeart;
    fullDressSpriteBottomHeart = d->fullDressSpriteBottomHeart;
    shirtSpriteTopHeart = d->shirtSpriteTopHeart;
    pantSpriteTopHeart = d->pantSpriteTopHeart;
    pantSpriteMidHeart = d->pantSpriteMidHeart;
    pantSpriteBottomHeart = d->pantSpriteBottomHeart;
    shoes = d->shoes;
    shoesShine = d->shoesShine;
  }
  if (listSubCategoryManager* l = listSubCategoryManager::instance.get()) {
    bags = l->bag;
    bagsShine = l->bagShine;
  }
  // Opens the list with code 0 when the level has shirts and the one with code 10 when it has
  // none.
  if (GameManager* gm = GameManager::instance.get()) gm->hideLastSelectedList(shirtTop.empty() ? 10 : 0);
}

// Here id is the position in shoeSprite, not the item number. It is saved plus one, so the first
// pair is stored as 1 and not as 0.
void LevelsModel::shoesFunctionality(int id) {
  prefs().SetInt("shoes", id + 1);
  wear(shoes, spriteAt(shoeSprite, id));
  restartEffect(shoesShine);
  soundManager::play(&soundManager::itemClick);
}

// Works like shoesFunctionality: id is the position in bagsSprite, and position 2 is saved as 3.
void LevelsModel::bagsFunctionality(int id) {
  prefs().SetInt("bags", id + 1);
  wear(bags, spriteAt(bagsSprite, id));
  restartEffect(bagsShine);
  soundManager::play(&soundManager::itemClick);
}

// A dress replaces shirt and pants, so their saved choices go back to 0 and their layers,
// including the default garments, are emptied before the dress is put on. The item number id is
// what gets saved, while i picks the picture within the part's own list.
void LevelsModel::fullDressesFunctionality(int id, const std::string& slot, int i) {
  auto& p = prefs();
  p.SetInt("dresses", id);
  p.SetInt("defaultShirt", 0);
  p.SetInt("defaultPant", 0);
  for (Layer* l : {&shirtSpriteTop, &pantSpriteTop, &pantSpriteMid, &pantSpriteBottom}) clearLayer(*l);
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    clearLayer(d->defaultshirt);
    clearLayer(d->defaultpant);
  }
  wearInSlot({{{"top", &fullDressSpriteTop, &fullDressSpriteTopHeart, &fullDressTop},
              {"mid", &fullDressSpriteMid, &fullDressSpriteMidHeart, &fullDressMid},
              {"bottom", &fullDressSpriteBottom, &fullDressSpriteBottomHeart, &fullDressBottom}}},
             slot, i);
  soundManager::play(&soundManager::itemClick);
}

void LevelsModel::shirtFunctionality(int id, const std::string& slot, int i) {
  auto& p = prefs();
  // Saving the shirt and resetting the dress go together, since the two exclude each other; chosen
  // pants are kept.
  p.SetInt("defaultShirt", id);
  p.SetInt("dresses", 0);
  for (Layer* l : {&fullDressSpriteTop, &fullDressSpriteMid, &fullDressSpriteBottom}) clearLayer(*l);
  if (dressesFunctionality* d = dressesFunctionality::instance.get()) {
    clearLayer(d->defaultshirt);
    // A saved 0 means no pants were chosen. The default pair is then worn, because clearing a
    // dress would otherwise leave the lower half bare.
    if (p.GetInt("defaultPant", 0) == 0) wear(d->defaultpant, d->DefaultpantSprite);
  }
  if (slot == "top") {
    restartEffect(shirtSpriteTopHeart);
    wear(shirtSpriteTop, spriteAt(shirtTop, i));
  }
  soundManager::play(&soundManager::itemClick);
}

// Mirrors shirtFunctionality for the lower half: it drops the dress, keeps a chosen shirt and
// falls back to the default shirt if there is none. Pants come in three parts, so wearInSlot also
// clears the two parts not in use.
void LevelsModel::pantsFunctionality(int id, const std::string& slot, int i) {
  auto& p = prefs();
  p.SetInt("defaultPant", id);
  p.SetInt("dresses", 0);
  dressesFunctionality* d = dressesFunctionality::instance.get();
  if (d && p.GetInt("defaultShirt", 0) == 0) wear(d->defaultshirt, d->DefaultshirtSprite);
  for (Layer* l : {&fullDressSpriteTop, &fullDressSpriteMid, &fullDressSpriteBottom}) clearLayer(*l);
  if (d) clearLayer(d->defaultpant);
  wearInSlot({{{"top", &pantSpriteTop, &pantSpriteTopHeart, &pantsTop},
              {"mid", &pantSpriteMid, &pantSpriteMidHeart, &pantsMid},
              {"bottom", &pantSpriteBottom, &pantSpriteBottomHeart, &pantsBottom}}},
             slot, i);
  soundManager::play(&soundManager::itemClick);
}

// Finds the effect by its member name, passed as text, and hides it. An unknown name matches no
// entry and changes nothing.
void LevelsModel::closeHeartEffect(const std::string& heartEffect) {
  const std::pair<const char*, Effect*> effects[] = {
      {"fullDressSpriteTopHeart", &fullDressSpriteTopHeart}, {"fullDressSpriteMidHeart", &fullDressSpriteMidHeart},
      {"fullDressSpriteBottomHeart", &fullDressSpriteBottomHeart}, {"shirtSpriteTopHeart", &shirtSpriteTopHeart},
      {"pantSpriteTopHeart", &pantSpriteTopHeart}, {"pantSpriteMidHeart", &pantSpriteMidHeart},
      {"pantSpriteBottomHeart", &pantSpriteBottomHeart}};
  for (auto& [name, effect] : effects)
    if (heartEffect == name) setShown(*effect, false);
}

// Starts the advert for a locked item; the unlocking itself waits in the callback. videoQty is the
// number of adverts the item needs in total, fixed when the button was bound, not the number still
// to watch.
void LevelsModel::showRewardedVideo(int videoQty, int index) {
  isDressUnlocking = true;
  prefs().SetString("className", "LEVELS_MODEL");
  soundManager::play(&soundManager::itemClick);
  // Guards the record lookup below. The flag, the class name and the click sound have already
  // taken effect by then, even for a number out of range.
  if (index < 0 || index >= itemCount()) return;
  const RewardRequester who = requesterFor(DressDetailses[static_cast<size_t>(index)]._DressType, index, *this);
  FreeRewards::request(who, this, [this, videoQty, index] { dressUnlocking(videoQty, index); });
}

// Credits one watched advert. An item needing one opens at once; an item needing two first stores
// 1 and stays locked, and on the second call stores 2 and opens. Opening does not wear the item,
// which takes another tap.
void LevelsModel::dressUnlocking(int videoQty, int index) {
  if (index < 0 || index >= itemCount()) return;
  const dressDetails& record = DressDetailses[static_cast<size_t>(index)];
  engine::Button* btn = button(index);
  engine::GameObject* slot = btn ? btn->gameObject() : nullptr;
  // Read from the slot before it is redrawn, because both overlay helpers need the picture handed
  // back to them.
  const std::string icon = slot ? kit::itemSlotHandles(slot).icon->sprite : std::string();
  // Updates the stored lock, the record and the button together, so that the screen and the next
  // build agree. Without a button the first two are still updated.
  auto unlock = [&] {
    dressDetails::setDressLocked(index, 0, levelNbr);
    DressDetailses[static_cast<size_t>(index)].isLocked = false;
    if (slot) hideLockOverlay(slot, icon);
    if (btn) {
      // The advert request has to be removed first, or a tap would both wear the item and ask for
      // another advert.
      btn->onClick.clear();
      btn->onClick.add(record.action, record.args, this);
    }
  };
  if (videoQty == 1) {
    unlock();
  } else if (videoQty == 2 && !AdRewards::dressReward(index, levelNbr)) {
    AdRewards::setDressReward(index, 1, levelNbr);
    // Only the picture changes; the button stays bound to showRewardedVideo with 2, so the next
    // tap leads back here and finds the stored advert.
    if (slot) showLockOverlay(slot, icon, 2, 1);
  } else if (videoQty == 2) {
    AdRewards::setDressReward(index, 2, levelNbr);
    unlock();
  }
  // Raised after the first of two adverts as well, not just when the item opens.
  OnPlayMusic.raise();
}

}  // namespace velmora::freemode

using velmora::freemode::LevelsModel;
// Publishes the model's fields and operations by name. The op names repeat the part after
// "LevelsModel." in the strings that dataPutting binds to buttons, so a renamed operation has to
// change in both places. DressDetailses is exposed as its item count, not as the records.
ENGINE_INSPECT(LevelsModel) {
  cls.field("shoes", &LevelsModel::shoes).field("shoesShine", &LevelsModel::shoesShine)
      .field("shoeSprite", &LevelsModel::shoeSprite).field("shoeLocked", &LevelsModel::shoeLocked)
      .field("shoesImages", &LevelsModel::shoesImages).field("shoeIcons", &LevelsModel::shoeIcons)
      .field("bags", &LevelsModel::bags).field("bagsShine", &LevelsModel::bagsShine)
      .field("bagsSprite", &LevelsModel::bagsSprite).field("bagsLocked", &LevelsModel::bagsLocked)
      .field("bagsImages", &LevelsModel::bagsImages).field("bagsIcons", &LevelsModel::bagsIcons)
      .field("levelNbr", &LevelsModel::levelNbr)
      .property("DressDetailses", [](LevelsModel& m) { return m.itemCount(); })
      .field("fullDressTop", &LevelsModel::fullDressTop).field("fullDressMid", &LevelsModel::fullDressMid)
      .field("fullDressBottom", &LevelsModel::fullDressBottom).field("pantsTop", &LevelsModel::pantsTop)
      .field("pantsMid", &LevelsModel::pantsMid).field("pantsBottom", &LevelsModel::pantsBottom)
      .field("shirtTop", &LevelsModel::shirtTop)
      .field("generalBtn", &LevelsModel::generalBtn).required()
      .field("fullDressImages", &LevelsModel::fullDressImages).field("shirtsImages", &LevelsModel::shirtsImages)
      .field("pantsImages", &LevelsModel::pantsImages)
      .field("shirtTopLocked", &LevelsModel::shirtTopLocked).field("pantTopocked", &LevelsModel::pantTopocked)
      .field("pantMidLocked", &LevelsModel::pantMidLocked).field("pantBottomLocked", &LevelsModel::pantBottomLocked)
      .field("fullTopLocked", &LevelsModel::fullTopLocked).field("fullMidLocked", &LevelsModel::fullMidLocked)
      .field("fullBottomLocked", &LevelsModel::fullBottomLocked)
      .field("shirtTopLocked2Ads", &LevelsModel::shirtTopLocked2Ads)
      .field("pantTopLocked2Ads", &LevelsModel::pantTopLocked2Ads)
      .field("pantMidLocked2Ads", &LevelsModel::pantMidLocked2Ads)
      .field("pantBottomLocked2Ads", &LevelsModel::pantBottomLocked2Ads)
      .field("fullTopLocked2Ads", &LevelsModel::fullTopLocked2Ads)
      .field("fullMidLocked2Ads", &LevelsModel::fullMidLocked2Ads)
      .field("fullBottomLocked2Ads", &LevelsModel::fullBottomLocked2Ads)
      .field("fullDressSpriteTop", &LevelsModel::fullDressSpriteTop)
      .field("fullDressSpriteMid", &LevelsModel::fullDressSpriteMid)
      .field("fullDressSpriteBottom", &LevelsModel::fullDressSpriteBottom)
      .field("shirtSpriteTop", &LevelsModel::shirtSpriteTop).field("pantSpriteTop", &LevelsModel::pantSpriteTop)
      .field("pantSpriteMid", &LevelsModel::pantSpriteMid).field("pantSpriteBottom", &LevelsModel::pantSpriteBottom)
      .field("fullDressSpriteTopHeart", &LevelsModel::fullDressSpriteTopHeart)
      .field("fullDressSpriteMidHeart", &LevelsModel::fullDressSpriteMidHeart)
      .field("fullDressSpriteBottomHeart", &LevelsModel::fullDressSpriteBottomHeart)
      .field("shirtSpriteTopHeart", &LevelsModel::shirtSpriteTopHeart)
      .field("pantSpriteTopHeart", &LevelsModel::pantSpriteTopHeart)
      .field("pantSpriteMidHeart", &LevelsModel::pantSpriteMidHeart)
      .field("pantSpriteBottomHeart", &LevelsModel::pantSpriteBottomHeart)
      .field("isDressUnlocking", &LevelsModel::isDressUnlocking)
      .op("removeData", &LevelsModel::removeData)
      .op("dataPutting", &LevelsModel::dataPutting)
      .op("init", &LevelsModel::init)
      .op("shoesFunctionality", &LevelsModel::shoesFunctionality)
      .op("bagsFunctionality", &LevelsModel::bagsFunctionality)
      .op("fullDressesFunctionality", &LevelsModel::fullDressesFunctionality)
      .op("shirtFunctionality", &LevelsModel::shirtFunctionality)
      .op("pantsFunctionality", &LevelsModel::pantsFunctionality)
      .op("closeHeartEffect", &LevelsModel::closeHeartEffect)
      .op("showRewardedVideo", &LevelsModel::showRewardedVideo)
      .op("dressUnlocking", &LevelsModel::dressUnlocking);
}
