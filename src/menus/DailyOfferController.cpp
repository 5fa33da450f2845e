/*
 * Picks which coin pack the daily offer shows, counts the rewarded adverts completed towards it
 * and pays the coins once the count is full. A tap on a pack goes through requestAdvert, which
 * marks the pack and registers serveRewardedAdvert; when the reward comes, that method finds the
 * mark, moves the count and calls settingText to redraw. Counts, purchases and the stored day live
 * in the preferences, while the two marks live only in this object. The cards and texts are
 * reachable only after bind has run.
 */
#include "menus/DailyOfferController.h"

#include "audio/MomentSounds.h"
#include "ads/AdsController.h"
#include "ads/RewardDispatch.h"
#include "engine/Inspector.h"
#include "menus/DailyOfferPanel.h"
#include "menus/MenuController.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void DailyOfferController::Awake() { _instance = this; }

void DailyOfferController::bind(const DailyOfferPanel& p) {
  containerGO = p.container;
  offer1 = p.offer1;
  offer2 = p.offer2;
  offerComingSoon = p.comingSoon;
  offer1text = p.offer1Progress;
  offer2text = p.offer2Progress;
  kit::onClick("DailyOfferPanel", p.close.get(), "DailyOfferController.hide", this, &DailyOfferController::hide);
  kit::onClick("DailyOfferPanel", p.offer1Button.get(), "DailyOfferController.SubscribeOffer1", this,
               &DailyOfferController::SubscribeOffer1);
  kit::onClick("DailyOfferPanel", p.offer2Button.get(), "DailyOfferController.SubscribeOffer2", this,
               &DailyOfferController::SubscribeOffer2);
}

// Odd days try pack 1 first and even days pack 2; a lead pack that is already bought gives way to
// the other, and ComingSoon remains when both are bought. With only pack 1 bought, day 7 gives
// Second because the lead is gone, and day 8 gives Second because it leads. A purchase is tested
// by the presence of its key, so the text stored under it plays no part.
DailyOfferController::Pack DailyOfferController::packFor(int day) {
  auto& s = prefs();
  const bool bought1 = s.HasKey("DailyPack1Bought"), bought2 = s.HasKey("DailyPack2Bought");
  if (day % 2 != 0) return !bought1 ? Pack::First : bought2 ? Pack::ComingSoon : Pack::Second;
  return !bought2 ? Pack::Second : bought1 ? Pack::ComingSoon : Pack::First;
}

void DailyOfferController::settingText() {
  auto& s = prefs();
  // A stored day that is not a day of the month counts as never stored.
  if (std::optional<int> d = MenuText::storedDay("DailyPackOffers")) {
    Pack pack = packFor(*d);
    // Exactly one of the three comparisons is true, so the same calls that show the chosen card
    // also hide the one shown before.
    if (auto* g = offer1.get()) g->SetActive(pack == Pack::First);
    if (auto* g = offer2.get()) g->SetActive(pack == Pack::Second);
    if (auto* g = offerComingSoon.get()) g->SetActive(pack == Pack::ComingSoon);
    s.SetInt("DailyPackOffers", MenuText::today());
  }
  // The counters are redrawn even when no day is stored; a count that was never written reads as
  // 0.
  if (auto* t = offer1text.get()) t->text = MenuText::counter(s.GetInt("dailyOffer1", 0), offer1Ads);
  if (auto* t = offer2text.get()) t->text = MenuText::counter(s.GetInt("dailyOffer2", 0), offer2Ads);
}

void DailyOfferController::Start() {
  _menuSoundController = MenuSoundController::instance();
  settingText();
  auto& s = prefs();
  if (std::optional<int> d = MenuText::storedDay("DailyPackOffers")) {
    switch (packFor(*d)) {
      case Pack::First: if (auto* g = offer1.get()) g->SetActive(true); break;
      case Pack::Second: if (auto* g = offer2.get()) g->SetActive(true); break;
      case Pack::ComingSoon: if (auto* g = offerComingSoon.get()) g->SetActive(true); break;
    }
    s.SetInt("DailyPackOffers", MenuText::today());
  } else {
    // Without a usable stored day settingText has left all three cards as they were, so the first
    // pack is shown from here.
    s.SetInt("DailyPackOffers", MenuText::today());
    if (auto* g = offer1.get()) g->SetActive(true);
  }
}

// The marker is a reference to isOffer1 or isOffer2. The reward callback carries no argument, so
// this flag is how serveRewardedAdvert learns which pack to credit. Both the flag and the callback
// are in place before ShowRewarded runs, so a reward cannot arrive ahead of them.
void DailyOfferController::requestAdvert(bool& marker) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  marker = true;
  RewardDispatch::request(RewardRequester::DailyOffer, this, [this] { serveRewardedAdvert(); });
  if (AdsController* ads = AdsController::Instance()) ads->ShowRewarded();
}

void DailyOfferController::SubscribeOffer1() { requestAdvert(isOffer1); }
void DailyOfferController::SubscribeOffer2() { requestAdvert(isOffer2); }

void DailyOfferController::serveRewardedAdvert() {
  struct Pack {
    bool& marker;
    const char* key;
    int32_t target;
    const char* bought;
    int coins;
  };
  // Each entry holds its marker by reference, so clearing it in the loop clears the member itself.
  Pack packs[] = {{isOffer1, "dailyOffer1", offer1Ads, "DailyPack1Bought", 3000},
                  {isOffer2, "dailyOffer2", offer2Ads, "DailyPack2Bought", 1000}};
  auto& s = prefs();
  for (Pack& p : packs) {
    if (!p.marker) continue;
    int n = s.GetInt(p.key, 0);
    // With a target of 10, stored counts 0 to 8 go up by one, and the advert that finds 9 pays out
    // instead of counting.
    if (n < p.target - 1) {
      s.SetInt(p.key, s.GetInt(p.key, 0) + 1);
    } else {
      // This key has to be written before settingText runs below, as packFor reads it to take the
      // bought pack off the panel.
      s.SetString(p.bought, "true");
      if (DataController* d = DataController::instance()) d->AddCoins(p.coins);
      MomentSounds::play(Moment::Purchase);
      if (MenuController* m = MenuController::instance()) m->getCoins();
    }
    p.marker = false;
    settingText();
  }
}

void DailyOfferController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
  settingText();
}

void DailyOfferController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::DailyOfferController;
// The required fields are the ones bind fills from the panel; the sound controller is looked up in
// Start instead.
ENGINE_INSPECT(DailyOfferController) {
  cls.field("_menuSoundController", &DailyOfferController::_menuSoundController)
      .field("offer1Ads", &DailyOfferController::offer1Ads)
      .field("offer2Ads", &DailyOfferController::offer2Ads)
      .field("offer1text", &DailyOfferController::offer1text).required()
      .field("offer2text", &DailyOfferController::offer2text).required()
      .field("isOffer1", &DailyOfferController::isOffer1)
      .field("isOffer2", &DailyOfferController::isOffer2)
      .field("containerGO", &DailyOfferController::containerGO).required()
      .field("offer1", &DailyOfferController::offer1).required()
      .field("offer2", &DailyOfferController::offer2).required()
      .field("offerComingSoon", &DailyOfferController::offerComingSoon).required()
      .op("SubscribeOffer1", &DailyOfferController::SubscribeOffer1)
      .op("SubscribeOffer2", &DailyOfferController::SubscribeOffer2)
      .op("settingText", &DailyOfferController::settingText)
      .op("display", &DailyOfferController::display)
      .op("hide", &DailyOfferController::hide);
}
