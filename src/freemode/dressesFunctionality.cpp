/*
 * Takes clothes off the model and brings the default layers back. The dress, top and trousers
 * operations share three preference flags, and the top and trousers ones each read the other's
 * flag to decide whether that half of the outfit stays. Each then resets the slot backgrounds of
 * its own list in the levels model. Shoes and jewellery are cleared on their own, without any
 * flag.
 */
#include "freemode/dressesFunctionality.h"

#include "engine/Inspector.h"
#include "freemode/FreeUi.h"
#include "freemode/LevelsModel.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// The handles are weak, so an image that has since been destroyed is skipped.
void unselect(const std::vector<engine::Weak<engine::Image>>& images, const std::string& sprite) {
  for (auto& w : images)
    if (auto* img = w.get()) img->sprite = sprite;
}
// The member pointer lets each caller name its list without touching the model; when there is no
// model, nothing happens.
void unselectList(std::vector<engine::Weak<engine::Image>> LevelsModel::*list, const std::string& sprite) {
  if (LevelsModel* m = LevelsModel::instance.get()) unselect(m->*list, sprite);
}
}  // namespace

void dressesFunctionality::Awake() { instance = this; }

void dressesFunctionality::Start() {
  // The flags live in the preferences and outlast the scene, so values left from an earlier visit
  // are reset here.
  prefs().SetInt("dresses", 0);
  prefs().SetInt("defaultShirt", 0);
  prefs().SetInt("defaultPant", 0);
  clearLayer(shirtSpriteTop);
}

// Empties the seven dress, top and trousers layers but not the two default ones, so callers that
// use it put the defaults on afterwards.
void dressesFunctionality::clearClothes() {
  for (Layer* l : {&fullDressSpriteTop, &fullDressSpriteMid, &fullDressSpriteBottom, &shirtSpriteTop, &pantSpriteTop,
                   &pantSpriteMid, &pantSpriteBottom})
    clearLayer(*l);
}

void dressesFunctionality::fullDressss() {
  prefs().SetInt("dresses", 0);
  prefs().SetInt("defaultShirt", 1);
  prefs().SetInt("defaultPant", 1);
  // Clears first and dresses second: with every garment layer empty, both defaults are needed to
  // cover the model.
  clearClothes();
  wear(defaultshirt, DefaultshirtSprite);
  wear(defaultpant, DefaultpantSprite);
  unselectList(&LevelsModel::fullDressImages, unselectedBg);
}

// The model's own top flag drops to 0 before the other half is checked, so a later pant call takes
// its full-reset branch.
void dressesFunctionality::shirt() {
  prefs().SetInt("dresses", 0);
  prefs().SetInt("defaultShirt", 0);
  // A nonzero trousers flag keeps the trousers layers: only the top and any full dress go, the
  // default top appears and the default trousers layer is hidden.
  if (prefs().GetInt("defaultPant", 0) != 0) {
    clearLayer(defaultpant);
    wear(defaultshirt, DefaultshirtSprite);
    for (Layer* l : {&shirtSpriteTop, &fullDressSpriteTop, &fullDressSpriteMid, &fullDressSpriteBottom}) clearLayer(*l);
  } else {
    // With the flag at 0 there are no trousers to keep, so everything is cleared and both defaults
    // return.
    clearClothes();
    wear(defaultshirt, DefaultshirtSprite);
    wear(defaultpant, DefaultpantSprite);
  }
  unselectList(&LevelsModel::shirtsImages, unselectedBg);
}

// Mirrors shirt with the roles swapped, reading defaultShirt and clearing defaultPant.
void dressesFunctionality::pant() {
  prefs().SetInt("dresses", 0);
  prefs().SetInt("defaultPant", 0);
  if (prefs().GetInt("defaultShirt", 0) != 0) {
    wear(defaultpant, DefaultpantSprite);
    clearLayer(defaultshirt);
    // The shirt layer is left out of this list on purpose of keeping the top: with defaultShirt at
    // 1 the top stays on while the trousers and full dress layers go.
    for (Layer* l : {&pantSpriteTop, &pantSpriteMid, &pantSpriteBottom, &fullDressSpriteTop, &fullDressSpriteMid,
                     &fullDressSpriteBottom})
      clearLayer(*l);
  } else {
    clearClothes();
    wear(defaultshirt, DefaultshirtSprite);
    wear(defaultpant, DefaultpantSprite);
  }
  unselectList(&LevelsModel::pantsImages, unselectedBg);
}

// Only 0 takes the item off; any other number does nothing here. The necklace and earring
// operations follow the same rule.
void dressesFunctionality::shoess(int shoee) {
  if (shoee == 0) clearLayer(shoes);
}
void dressesFunctionality::necklace(int neck) {
  if (neck == 0) clearLayer(necklaces);
}
void dressesFunctionality::earring(int ear) {
  if (ear == 0) clearLayer(earrings);
}

}  // namespace velmora::freemode

using velmora::freemode::dressesFunctionality;
ENGINE_INSPECT(dressesFunctionality) {
  using D = dressesFunctionality;
  // The layers and effects are marked required, while the sprite names are not; the two slot
  // backgrounds already have defaults in the class.
  cls.field("DefaultshirtSprite", &D::DefaultshirtSprite).field("defaultshirt", &D::defaultshirt).required()
      .field("DefaultpantSprite", &D::DefaultpantSprite).field("defaultpant", &D::defaultpant).required()
      .field("selectedBg", &D::selectedBg).field("unselectedBg", &D::unselectedBg)
      .field("fullDressSpriteTop", &D::fullDressSpriteTop).required()
      .field("fullDressSpriteMid", &D::fullDressSpriteMid).required()
      .field("fullDressSpriteBottom", &D::fullDressSpriteBottom).required()
      .field("shirtSpriteTop", &D::shirtSpriteTop).required()
      .field("pantSpriteTop", &D::pantSpriteTop).required()
      .field("pantSpriteMid", &D::pantSpriteMid).required()
      .field("pantSpriteBottom", &D::pantSpriteBottom).required()
      .field("fullDressSpriteTopHeart", &D::fullDressSpriteTopHeart).required()
      .field("fullDressSpriteMidHeart", &D::fullDressSpriteMidHeart).required()
      .field("fullDressSpriteBottomHeart", &D::fullDressSpriteBottomHeart).required()
      .field("shirtSpriteTopHeart", &D::shirtSpriteTopHeart).required()
      .field("pantSpriteTopHeart", &D::pantSpriteTopHeart).required()
      .field("pantSpriteMidHeart", &D::pantSpriteMidHeart).required()
      .field("pantSpriteBottomHeart", &D::pantSpriteBottomHeart).required()
      .field("shoes", &D::shoes).required().field("shoesShine", &D::shoesShine).required()
      .field("necklaces", &D::necklaces).required().field("necklacesShine", &D::necklacesShine).required()
      .field("earrings", &D::earrings).required().field("earringsShine", &D::earringsShine).required()
      .op("fullDressss", &D::fullDressss)
      .op("shirt", &D::shirt)
      .op("pant", &D::pant)
      .op("shoess", &D::shoess)
      .op("necklace", &D::necklace)
      .op("earring", &D::earring);
}
