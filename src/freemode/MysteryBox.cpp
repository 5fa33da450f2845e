/*
 * Runs the mystery boxes from the first tap to the worn dress. Awake gives each box button an
 * action that asks for an advert, and the reward picks a random item from that box's pool. The
 * reveal then replaces the button's action, so the next tap puts the found item on the model. The
 * box's kind travels from the tap to the reward through the preferences, which also record whether
 * default clothes or a full dress are on.
 */
#include "freemode/MysteryBox.h"

#include "engine/Inspector.h"
#include "engine/Random.h"
#include "freemode/FreeRewards.h"
#include "freemode/FreeUi.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/soundManager.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void MysteryBox::Awake() {
  // The order matches mysteryBoxButtons and the box index worked out in showUnlockedMysteryItem,
  // so the three must change together.
  const char* names[] = {"full", "top", "bottom"};
  for (size_t i = 0; i < mysteryBoxButtons.size() && i < 3; ++i)
    if (auto* b = mysteryBoxButtons[i].get()) {
      // Clearing first keeps one tap from running two actions.
      b->onClick.clear();
      b->onClick.add("MysteryBox.showVideoForMysteryBox", {std::string(names[i])}, this);
    }
}

void MysteryBox::showVideoForMysteryBox(const std::string& name) {
  isMysteryBox = true;
  // Stored before the request, because the reward's callback takes no arguments and reads the kind
  // back from here.
  prefs().SetString("MysteryItemFor", name);
  soundManager::play(&soundManager::selectButtonClick);
  // Offline no advert is asked for, and the box keeps its action for a later tap.
  if (device().isOnline())
    FreeRewards::request(RewardRequester::OnClickDress, this, [this] { showUnlockedMysteryItem(); });
}

void MysteryBox::showUnlockedMysteryItem() {
  soundManager::play(&soundManager::itemClick);
  const std::string kind = prefs().GetString("MysteryItemFor", "top");
  const std::vector<mysteryDressModel>& pool =
      kind == "top" ? MysteryDressModelTop : kind == "bottom" ? MysteryDressModelBottoms : MysteryDressModelFull;
  const size_t box = kind == "full" ? 0 : kind == "top" ? 1 : 2;
  // With an empty pool the box keeps its closed picture and its action.
  if (!pool.empty()) {
    // The position indexes the pool directly, so this relies on Range leaving out its upper bound.
    const int pos = engine::Random::Range(0, static_cast<int>(pool.size()));
    const mysteryDressModel& item = pool[static_cast<size_t>(pos)];
    // The item's own art is drawn in the whole model's frame, where a dress is a small part of
    // the picture; the reveal shows its icon, the same art framed close, so it fills the panel.
    if (auto* img = DressImagePanel.get()) img->sprite = pictureOf(item.dress);
    if (auto* name = ItemNameText.get()) name->text = nameOf(kind, pos);
    if (box < mysteryBoxButtons.size())
      if (auto* b = mysteryBoxButtons[box].get()) {
        engine::GameObject* go = b->gameObject();
        // The child positions are set by buildMysteryBoxPanel: 0 is the found picture, 1 the
        // closed box.
        if (auto* closed = go->child(1)) closed->SetActive(false);
        if (auto* open = go->child(0)) {
          open->SetActive(true);
          if (auto* img = open->GetComponent<engine::Image>()) img->sprite = pictureOf(item.dress);
        }
        // From here on the box wears this item instead of asking for another advert.
        b->onClick.clear();
        b->onClick.add("MysteryBox.dressFunctionality",
                       {item.dress, kind, static_cast<int>(item.MysteryDressType), pos}, this);
      }
  }
  setShown(ItemFoundPanel, true);
}

// Takes off what the new piece replaces, restores default clothes where the model would be left
// bare, then wears the piece. A preference of 0 for a default garment lets it be put back; the
// 1000 written here prevents that.
void MysteryBox::dressFunctionality(const std::string& spriteDress, const std::string& kind, int type, int) {
  auto& p = prefs();
  dressesFunctionality* d = dressesFunctionality::instance.get();
  auto clear = [&](std::initializer_list<int> slots) {
    for (int i : slots)
      if (i < static_cast<int>(dressRenderers.size())) clearLayer(dressRenderers[static_cast<size_t>(i)]);
  };
  const auto t = static_cast<mysteryDressType>(type);
  int chosen = -1;
  if (kind == "top") {
    p.SetInt("dresses", 0);
    p.SetInt("defaultShirt", 1000);
    if (d) clearLayer(d->defaultshirt);
    // A top replaces the old top and any full dress; trousers in slots 1 to 3 stay on.
    clear({4, 5, 6, 0});
    // After a full dress this preference is 0, so the default trousers return under the new top.
    if (d && p.GetInt("defaultPant", 0) == 0) wear(d->defaultpant, d->DefaultpantSprite);
    if (t == mysteryDressType::top) chosen = 0;
  } else if (kind == "bottom") {
    p.SetInt("dresses", 0);
    p.SetInt("defaultPant", 1000);
    if (d) clearLayer(d->defaultpant);
    // Slot 0 is left out, so a top already worn stays on with the new trousers.
    clear({1, 2, 3, 4, 5, 6});
    if (d && p.GetInt("defaultShirt", 0) == 0) wear(d->defaultshirt, d->DefaultshirtSprite);
    chosen = t == mysteryDressType::mid ? 2 : t == mysteryDressType::bottom ? 3 : 1;
  } else {
    p.SetInt("dresses", 1000);
    // The default clothes come off below, yet both are set to 0 so that a later top or pair of
    // trousers brings back the missing half.
    p.SetInt("defaultShirt", 0);
    p.SetInt("defaultPant", 0);
    if (d) {
      clearLayer(d->defaultshirt);
      clearLayer(d->defaultpant);
    }
    clear({0, 1, 2, 3, 4, 5, 6});
    // Full dresses use slots 4 to 6: a mid piece goes to 5, a bottom one to 6 and any other to 4.
    chosen = t == mysteryDressType::mid ? 5 : t == mysteryDressType::bottom ? 6 : 4;
  }
  if (chosen >= 0 && chosen < static_cast<int>(dressRenderers.size()) && dressRenderers[static_cast<size_t>(chosen)]) {
    // Effects share the renderers' indices; a shorter list just means no effect for that slot.
    if (chosen < static_cast<int>(DressesParticlesEffect.size()))
      restartEffect(DressesParticlesEffect[static_cast<size_t>(chosen)]);
    wear(dressRenderers[static_cast<size_t>(chosen)], spriteDress);
  }
}

std::string MysteryBox::pictureOf(const std::string& sprite) {
  static const std::string items = "items/";
  // "items/a" becomes "icons/a"; a path with another start is returned unchanged.
  return sprite.compare(0, items.size(), items) == 0 ? "icons/" + sprite.substr(items.size()) : sprite;
}

std::string MysteryBox::nameOf(const std::string& kind, int position) {
  const char* what = kind == "top" ? "Top" : kind == "bottom" ? "Trousers" : "Dress";
  // Positions count from 0 and names from 1, so position 3 of the full dresses is "Dress no. 4".
  return std::string(what) + " no. " + std::to_string(position + 1);
}

void MysteryBox::closeItemFoundPanel() {
  setShown(ItemFoundPanel, false);
  soundManager::play(&soundManager::backButtonClick);
}

}  // namespace velmora::freemode

using velmora::freemode::MysteryBox;
// The operation names are those the click actions use after "MysteryBox.", so they must stay the
// same on both sides. The pools are exposed as their sizes.
ENGINE_INSPECT(MysteryBox) {
  cls.field("ItemFoundPanel", &MysteryBox::ItemFoundPanel).required()
      .field("DressImagePanel", &MysteryBox::DressImagePanel).required()
      .field("ItemNameText", &MysteryBox::ItemNameText)
      .field("isMysteryBox", &MysteryBox::isMysteryBox)
      .property("MysteryDressModelTop", [](MysteryBox& m) { return static_cast<int>(m.MysteryDressModelTop.size()); })
      .property("MysteryDressModelBottoms",
                [](MysteryBox& m) { return static_cast<int>(m.MysteryDressModelBottoms.size()); })
      .property("MysteryDressModelFull", [](MysteryBox& m) { return static_cast<int>(m.MysteryDressModelFull.size()); })
      .field("mysteryBoxButtons", &MysteryBox::mysteryBoxButtons).required()
      .field("dressRenderers", &MysteryBox::dressRenderers).required()
      .field("DressesParticlesEffect", &MysteryBox::DressesParticlesEffect).required()
      .op("showVideoForMysteryBox", &MysteryBox::showVideoForMysteryBox)
      .op("showUnlockedMysteryItem", &MysteryBox::showUnlockedMysteryItem)
      .op("dressFunctionality", &MysteryBox::dressFunctionality)
      .op("closeItemFoundPanel", &MysteryBox::closeItemFoundPanel);
}
