/*
 * Counts rewarded adverts in the stored key premiumOffer and turns the count into a locked or
 * unlocked game. A press asks for an advert and registers a callback; serveRewardedAdvert raises
 * the count, and settingText redraws it and applies the lock state. Reaching the target also
 * starts a count of days, which Start advances and ends at 7. Progress lives in prefs, so the
 * state is rebuilt from there at the next start.
 */
#include "menus/PremiumOfferController.h"

#include "ads/AdsController.h"
#include "ads/RewardDispatch.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "menus/LockAllGame.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/PremiumOfferPanel.h"
#include "menus/UnlockAllGame.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void PremiumOfferController::Awake() { _instance = this; }

void PremiumOfferController::bind(const PremiumOfferPanel& p) {
  containerGO = p.container;
  premiumoffertext = p.progress;
  subscriptionBtn = p.button;
  kit::onClick("PremiumOfferPanel", p.close.get(), "PremiumOfferController.hide", this, &PremiumOfferController::hide);
  kit::onClick("PremiumOfferPanel", p.button.get(), "PremiumOfferController.premiumOffer", this,
               &PremiumOfferController::premiumOffer);
}

// Works from the stored count, so callers must write the count before calling. With a target of
// 10, a count of 9 locks and keeps the button usable, while 10 disables it and unlocks.
void PremiumOfferController::settingText() {
  auto& s = prefs();
  const int n = s.GetInt("premiumOffer", 0);
  if (n < premiumofferAds) {
    if (LockAllGame* lock = LockAllGame::instance()) lock->LockCompleteGame();
    // Locked again (after the week ran out), the offer can be earned anew.
    if (auto* b = subscriptionBtn.get()) b->interactable = true;
  } else {
    if (auto* b = subscriptionBtn.get()) b->interactable = false;
    if (UnlockAllGame* unlock = UnlockAllGame::instance()) unlock->UnlockCompleteGame();
  }
  if (auto* t = premiumoffertext.get()) t->text = MenuText::counter(n, premiumofferAds);
}

// Day 1 is the day of the unlock itself. Storing today with it keeps another start on the same day
// from counting.
void PremiumOfferController::startWeek() {
  prefs().SetInt("days", 1);
  prefs().SetInt("weeklu_pack", MenuText::today());
}

void PremiumOfferController::Start() {
  _menuSoundController = MenuSoundController::instance();
  settingText();
  auto& s = prefs();
  const int today = MenuText::today();
  // A stored day that is not a day of the month counts as absent: it neither counts nor grants.
  if (std::optional<int> last = MenuText::storedDay("weeklu_pack"); last && *last != today) {
    // A change of day adds one however long the gap: an unlock on the 3rd followed by starts on
    // the 4th and the 9th gives days 2 and 3.
    s.SetInt("days", s.GetInt("days", 1) + 1);
    s.SetInt("weeklu_pack", today);
  }
  // Only a running unlock expires: once it has, a counter earned towards the next one stays.
  if (s.GetInt("days", 0) >= 7 && s.GetInt("premiumOffer", 0) >= premiumofferAds) {
    // With premiumOffer gone, settingText reads 0, locks and frees the button. The days key may
    // stay at 7 or more, since expiry also needs a full count and startWeek resets it to 1.
    s.DeleteKey("weeklu_pack");
    s.DeleteKey("premiumOffer");
    if (LockAllGame* lock = LockAllGame::instance()) lock->LockCompleteGame();
    settingText();
  }
}

void PremiumOfferController::premiumOffer() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  if (AdsController* ads = AdsController::Instance()) ads->ShowRewarded();
  isPremium = true;
  RewardDispatch::request(RewardRequester::PremiumOffer, this, [this] { serveRewardedAdvert(); });
}

void PremiumOfferController::serveRewardedAdvert() {
  // The flag is set by a press and cleared at the end, so a call without a press before it adds
  // nothing.
  if (!isPremium) return;
  auto& s = prefs();
  const int n = s.GetInt("premiumOffer", 0);
  if (n < premiumofferAds) {
    const int reached = s.GetInt("premiumOffer", 0) + 1;
    s.SetInt("premiumOffer", reached);
    // The advert that reaches the target unlocks through the redraw, so the week starts here.
    if (reached >= premiumofferAds) startWeek();
    settingText();
  } else {
    // A full count is left as it is; the week begins again at day 1.
    startWeek();
    if (UnlockAllGame* unlock = UnlockAllGame::instance()) unlock->UnlockCompleteGame();
    engine::World::current().LoadScene("Velmora/Scene/MainMenu");
  }
  isPremium = false;
}

void PremiumOfferController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void PremiumOfferController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::PremiumOfferController;
ENGINE_INSPECT(PremiumOfferController) {
  cls.field("_menuSoundController", &PremiumOfferController::_menuSoundController)
      .field("premiumofferAds", &PremiumOfferController::premiumofferAds)
      .field("premiumoffertext", &PremiumOfferController::premiumoffertext).required()
      .field("subscriptionBtn", &PremiumOfferController::subscriptionBtn).required()
      .field("isPremium", &PremiumOfferController::isPremium)
      .field("containerGO", &PremiumOfferController::containerGO).required()
      .op("premiumOffer", &PremiumOfferController::premiumOffer)
      .op("settingText", &PremiumOfferController::settingText)
      .op("display", &PremiumOfferController::display)
      .op("hide", &PremiumOfferController::hide);
}
