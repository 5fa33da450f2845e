/*
 * Runs the shop, where watched adverts count towards coin packs. A pack's button raises that
 * pack's flag, asks for a rewarded advert and leaves a callback with the reward dispatcher. When
 * the callback runs, it goes through the packs, handles those whose flag is up and lowers the flag
 * again. Progress is kept in the preferences under one key per pack, so the counters on the panel
 * are always redrawn from there.
 */
#include "menus/ShopController.h"

#include "audio/MomentSounds.h"
#include "ads/AdsController.h"
#include "ads/RewardDispatch.h"
#include "engine/Inspector.h"
#include "menus/MenuController.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/ShopPanel.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void ShopController::Awake() { _instance = this; }

void ShopController::Start() {
  _menuSoundController = MenuSoundController::instance();
  settingText();
}

// The four texts are taken by fixed index, so the panel must hand over at least four progress
// entries, in the order of the packs.
void ShopController::bind(const ShopPanel& p) {
  containerGO = p.container;
  _2Text = p.progress[0];
  _4Text = p.progress[1];
  _15Text = p.progress[2];
  _25Text = p.progress[3];
  kit::onClick("ShopPanel", p.close.get(), "ShopController.hide", this, &ShopController::hide);
  // The packs in the panel's order, each under its registered name.
  const std::pair<const char*, void (ShopController::*)()> packs[] = {
      {"ShopController._2DollarOffer", &ShopController::_2DollarOffer},
      {"ShopController._4DollarOffer", &ShopController::_4DollarOffer},
      {"ShopController._15DollarOffer", &ShopController::_15DollarOffer},
      {"ShopController._25DollarOffer", &ShopController::_25DollarOffer}};
  // Button i gets the handler of pack i, so the order of this table must match the order in which
  // the panel built its buttons. An index past the panel's list gives a null button instead of a
  // read beyond its end.
  for (size_t i = 0; i < std::size(packs); ++i)
    kit::onClick("ShopPanel", i < p.buttons.size() ? p.buttons[i].get() : nullptr, packs[i].first, this,
                 packs[i].second);
}

// A pack with no stored count shows as 0 of its target. Each text is checked by itself, so one
// that is gone does not stop the others from being redrawn.
void ShopController::settingText() {
  auto& s = prefs();
  if (auto* t = _2Text.get()) t->text = MenuText::counter(s.GetInt("2DollarOffer", 0), _2DollarOfferAds);
  if (auto* t = _4Text.get()) t->text = MenuText::counter(s.GetInt("4DollarOffer", 0), _4DollarOfferAds);
  if (auto* t = _15Text.get()) t->text = MenuText::counter(s.GetInt("15DollarOffer", 0), _15DollarOfferAds);
  if (auto* t = _25Text.get()) t->text = MenuText::counter(s.GetInt("25DollarOffer", 0), _25DollarOfferAds);
}

// The marker is a reference to one of the four flags. The callback carries no pack of its own, so
// this flag is how serveRewardedAdvert() learns which button was pressed.
void ShopController::requestAdvert(bool& marker) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  if (AdsController* ads = AdsController::Instance()) ads->ShowRewarded();
  marker = true;
  RewardDispatch::request(RewardRequester::ShopOffer, this, [this] { serveRewardedAdvert(); });
}

void ShopController::_2DollarOffer() { requestAdvert(is2DollarOffer); }
void ShopController::_4DollarOffer() { requestAdvert(is4DollarOffer); }
void ShopController::_15DollarOffer() { requestAdvert(is15DollarOffer); }
void ShopController::_25DollarOffer() { requestAdvert(is25DollarOffer); }

void ShopController::serveRewardedAdvert() {
  struct Pack {
    bool& marker;
    const char* key;
    int32_t target;
    int coins;
  };
  // Each row ties a flag to its key, target and payout. The keys must stay the same as those read
  // in settingText(), and the coins must agree with the amounts written on the panel's rows, which
  // are separate literals.
  Pack packs[] = {{is2DollarOffer, "2DollarOffer", _2DollarOfferAds, 5000},
                  {is4DollarOffer, "4DollarOffer", _4DollarOfferAds, 15000},
                  {is15DollarOffer, "15DollarOffer", _15DollarOfferAds, 25000},
                  {is25DollarOffer, "25DollarOffer", _25DollarOfferAds, 40000}};
  auto& s = prefs();
  for (Pack& p : packs) {
    // Flags are tested one by one, so if two packs are waiting, a single call serves both.
    if (!p.marker) continue;
    int n = s.GetInt(p.key, 0);
    if (n < p.target) {
      // The new count is stored before the redraw because settingText() reads the preferences: a
      // stored 2 becomes 3 and the text then shows 3.
      s.SetInt(p.key, s.GetInt(p.key, 0) + 1);
      settingText();
    } else {
      // Storing 0 starts the pack over, so it can be earned again.
      s.SetInt(p.key, 0);
      settingText();
      if (DataController* d = DataController::instance()) d->AddCoins(p.coins);
      MomentSounds::play(Moment::Purchase);
      if (MenuController* m = MenuController::instance()) m->getCoins();
    }
    // The marker refers to the controller's own flag, so this clears the request itself; left up,
    // the pack would be served again by the next advert asked for another one.
    p.marker = false;
  }
}

void ShopController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void ShopController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::ShopController;
ENGINE_INSPECT(ShopController) {
  cls.field("_menuSoundController", &ShopController::_menuSoundController)
      .field("_2DollarOfferAds", &ShopController::_2DollarOfferAds)
      .field("_4DollarOfferAds", &ShopController::_4DollarOfferAds)
      .field("_15DollarOfferAds", &ShopController::_15DollarOfferAds)
      .field("_25DollarOfferAds", &ShopController::_25DollarOfferAds)
      .field("_2Text", &ShopController::_2Text).required()
      .field("_4Text", &ShopController::_4Text).required()
      .field("_15Text", &ShopController::_15Text).required()
      .field("_25Text", &ShopController::_25Text).required()
      .field("is2DollarOffer", &ShopController::is2DollarOffer)
      .field("is4DollarOffer", &ShopController::is4DollarOffer)
      .field("is15DollarOffer", &ShopController::is15DollarOffer)
      .field("is25DollarOffer", &ShopController::is25DollarOffer)
      .field("containerGO", &ShopController::containerGO).required()
      .op("_2DollarOffer", &ShopController::_2DollarOffer)
      .op("_4DollarOffer", &ShopController::_4DollarOffer)
      .op("_15DollarOffer", &ShopController::_15DollarOffer)
      .op("_25DollarOffer", &ShopController::_25DollarOffer)
      .op("settingText", &ShopController::settingText)
      .op("display", &ShopController::display)
      .op("hide", &ShopController::hide);
}
