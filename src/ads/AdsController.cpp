/*
 * Runs the game's banner, interstitial, rewarded and app-open adverts on top of the platform's
 * advert network. Start schedules the set-up, which creates the adverts and requests them; the
 * Show methods then try the tiers in the order High, Medium, Low. Network callbacks hold only weak
 * references: they set flags in a shared state or post work to its inbox. Update drains that inbox
 * on the frame loop and pays rewards there. Without a network or unit ids, requests end without
 * doing anything.
 */
#include "ads/AdsController.h"

#include "ads/AdUnits.h"
#include "ads/RewardDispatch.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Services.h"
#include "profile/Prefs.h"

namespace velmora {
namespace {
// Indexed by the tier number used throughout: 0 is High, 1 is Medium, 2 is Low.
constexpr const char* kTierNames[3] = {"High", "Medium", "Low"};

// Only the presence of the key counts; its stored value is never read here.
bool noAdsKey() { return prefs().HasKey("DoNotShowAds"); }
}  // namespace

// The state is held by shared pointer so that callbacks can keep weak ones: an event that arrives
// after the controller has gone finds nothing to lock and is dropped.
AdsController::AdsController() : state_(std::make_shared<AdsSharedState>()) {}

platform::AdNetwork* AdsController::network() { return platform::services().ads; }

AdsController* AdsController::Instance() { return instance.adopt(); }

void AdsController::Awake() {
  // Only the component that wins the claim registers units; the mark on a loser makes its Start
  // return before it schedules any set-up.
  if (!instance.claim(this)) {
    duplicate_ = true;
    return;
  }
  // The scripted network of tests and scenarios is driven by tier, so it learns the units.
  if (auto* scripted = dynamic_cast<platform::ScriptedAdNetwork*>(network()); scripted && adIds)
    registerUnitTiers(*scripted, *adIds);
}

void AdsController::Start() {
  if (duplicate_) return;
  engine::World::current().setTimeScale(1.0f);
  if (device().isOnline()) {
    // The no-ads key drops banners, interstitials and the app-open advert from the set-up, but
    // rewarded adverts are still prepared. Either set-up begins half a second after Start.
    if (prefs().HasKey("DoNotShowAds")) Invoke([this] { IntializatingRewardedOnly(); }, 0.5f);
    else Invoke([this] { Intializating(); }, 0.5f);
    return;
  }
  // Offline, no advert is created here, so the interstitial and rewarded Show methods later stop
  // at their first null advert.
  isBannerAdHighAvailable = isBannerAdMediumAvailable = isBannerAdLowAvailable = false;
  for (auto& f : state_->interstitialAvailable) f = false;
  isRewardedAdHighAvailable = isRewardedAdMediumAvailable = isRewardedAdLowAvailable = false;
}

void AdsController::Update() {
  {
    // The inbox is swapped out under the lock and run after it is released, so a slow handler does
    // not hold up a thread that is posting. Whatever joins the inbox while these run waits for the
    // next Update.
    std::vector<std::function<void()>> events;
    {
      std::lock_guard lock(state_->inboxMutex);
      events.swap(state_->inbox);
    }
    for (auto& e : events) e();
  }
  // The reward is paid here, on the frame loop, never inside the network's event.
  if (state_->complete) {
    // A completed reward wins over a skip: when the earned and closed events both arrive before
    // this frame, the reward is paid and the skip is cleared with it. A skip alone is just cleared
    // and pays nothing.
    OncompleteRewarded();
    state_->complete = false;
    state_->skip = false;
  } else if (state_->skip) {
    state_->skip = false;
  }
}

void AdsController::OncompleteRewarded() {
  // Lowered before the dispatch, so the reward code already sees the request as taken.
  state_->complete = false;
  RewardDispatch::run();
}

// These accessors map a tier number to its member, and any number other than 0 or 1 gives Low.
// They return references, so assigning through one replaces the controller's own advert.
std::shared_ptr<platform::BannerView>& AdsController::bannerView(int t) {
  return t == 0 ? bannerViewHigh : t == 1 ? bannerViewMedium : bannerViewLow;
}
std::shared_ptr<platform::InterstitialAd>& AdsController::interstitial(int t) {
  return t == 0 ? interstitialHigh : t == 1 ? interstitialMedium : interstitialLow;
}
std::shared_ptr<platform::RewardedAd>& AdsController::rewarded(int t) {
  return t == 0 ? rewardBasedVideoHigh : t == 1 ? rewardBasedVideoMedium : rewardBasedVideoLow;
}
bool& AdsController::bannerAvailable(int t) {
  return t == 0 ? isBannerAdHighAvailable : t == 1 ? isBannerAdMediumAvailable : isBannerAdLowAvailable;
}
bool& AdsController::rewardedAvailable(int t) {
  return t == 0 ? isRewardedAdHighAvailable : t == 1 ? isRewardedAdMediumAvailable : isRewardedAdLowAvailable;
}
// The id accessors read adIds without testing it, so callers must have checked that it holds a
// value.
const std::string& AdsController::bannerId(int t) const {
  return t == 0 ? adIds->BannerIdHigh : t == 1 ? adIds->BannerIdMedium : adIds->BannerIdLow;
}
const std::string& AdsController::interstitialId(int t) const {
  return t == 0 ? adIds->interstitialIdHigh : t == 1 ? adIds->interstitialIdMedium : adIds->interstitialIdLow;
}
const std::string& AdsController::rewardedId(int t) const {
  return t == 0 ? adIds->RewardedVideoIdHigh : t == 1 ? adIds->RewardedVideoIdMedium : adIds->RewardedVideoIdLow;
}

void AdsController::debug(const std::string& line) const {
  if (showDebugs) engine::logDebug(line);
}

// ---- start-up -------------------------------------------------------------------------------

void AdsController::Intializating() {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  // The completion callback is empty: the requests below are issued straight away and do not wait
  // for it.
  net->initialize([] {});
  LoadOpenAppAd();
  InitializeRewardedVideoHigh();
  InitializeRewardedVideoMedium();
  InitializeRewardedVideoLow();
  RequestInterstitialHigh();
  RequestInterstitialMedium();
  RequestInterstitialLow();
  ShowBanner();
}

void AdsController::IntializatingRewardedOnly() {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  net->initialize([] {});
  InitializeRewardedVideoHigh();
  InitializeRewardedVideoMedium();
  InitializeRewardedVideoLow();
}

// ---- banners --------------------------------------------------------------------------------

void AdsController::ShowBanner() {
  // The first tier whose smallBanner mark is true is the only one tried. If High fails to load,
  // its mark goes false and the next ShowBanner call asks for Medium; the failure itself requests
  // nothing. With all three marks false the call does nothing.
  if (noAdsKey()) return;
  for (int t = 0; t < 3; ++t)
    if (state_->smallBanner[t]) {
      // A banner that loaded and was only hidden comes back at once: a fresh request would take
      // the strip off the screen until the new advert arrives.
      if (bannerView(t) && state_->bannerLoaded[t]) {
        bannerView(t)->show();
        debug(std::string("ShowBanner: showed the ") + kTierNames[t] + " banner again");
        return;
      }
      requestBanner(t);
      return;
    }
}

void AdsController::requestBanner(int t) {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  int pos = static_cast<int>(adIds->bannerPosition);
  // The cast to AdPosition below relies on both enumerations numbering the places alike, 0 to 5. A
  // number outside them, which the asset may hold, leaves here before the old banner is touched.
  if (pos < 0 || pos > 5) return;  // outside the six places: no banner at all
  auto& view = bannerView(t);
  // The old view is destroyed before its pointer is overwritten, since afterwards this controller
  // could no longer reach it.
  if (view) view->destroy();
  // Reset before the new request, so ShowBanner cannot take the fresh, still empty view for a
  // loaded one.
  state_->bannerLoaded[t] = false;
  view = net->createBanner(bannerId(t), static_cast<platform::AdPosition>(pos));
  if (!view) return;
  std::weak_ptr<AdsSharedState> weak = state_;
  view->onLoaded = [weak, t] {
    if (auto s = weak.lock()) {
      s->smallBanner[t] = true;
      s->bannerLoaded[t] = true;
    }
  };
  // A failure only records that this tier is out of use; ShowBanner reads the mark on its next
  // call.
  view->onFailedToLoad = [weak, t](const std::string&) {
    if (auto s = weak.lock()) {
      s->smallBanner[t] = false;
      s->bannerLoaded[t] = false;
    }
  };
  view->onOpening = [] {};
  view->onClosed = [] {};
  // Loading comes after the handlers are attached, so a network that answers at once still finds
  // them.
  view->load(platform::AdRequest{});
  debug(std::string("ShowBanner: requested the ") + kTierNames[t] + " banner");
}

void AdsController::HideBanner() {
  if (noAdsKey()) return;
  // Hiding keeps each tier in use: the next ShowBanner asks the same tier again. Only a banner
  // that failed to load moves the next request down a tier.
  for (int t = 0; t < 3; ++t) {
    if (!bannerAvailable(t) || !bannerView(t)) continue;
    // Every tier with a view is hidden, not just the first. The loaded marks stay as they are,
    // which lets ShowBanner bring the same view back without a request.
    bannerView(t)->hide();
    debug(std::string("HideBanner: hid the ") + kTierNames[t] + " banner");
  }
}

// ---- interstitials --------------------------------------------------------------------------

void AdsController::requestInterstitial(int t) {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  // A reference to the tier's member, so the advert created below is stored in the controller and
  // stays alive while it loads.
  auto& ad = interstitial(t);
  if (ad) ad->destroy();
  ad = net->createInterstitial(interstitialId(t));
  if (!ad) return;
  std::weak_ptr<AdsSharedState> weak = state_;
  ad->onLoaded = [weak, t] {
    if (auto s = weak.lock()) s->interstitialAvailable[t] = true;
  };
  ad->onFailedToLoad = [weak, t](const std::string&) {
    if (auto s = weak.lock()) s->interstitialAvailable[t] = false;
  };
  ad->onClosed = [weak, t] {
    if (auto s = weak.lock()) s->interstitialAvailable[t] = false;
  };
  ad->onOpening = [] {};
  ad->load(platform::AdRequest{});
}

void AdsController::Show_Interstitial() {
  if (noAdsKey()) return;
  for (int t = 0; t < 3; ++t) {
    auto& ad = interstitial(t);
    if (!ad) return;  // never initialised: the call ends silently
    // Both must agree: the advert's own answer and the flag that its loaded, failed and closed
    // events maintain.
    if (ad->isLoaded() && state_->interstitialAvailable[t]) {
      ad->show();
      debug(std::string("Show_Interstitial: showed the ") + kTierNames[t] + " interstitial");
      requestInterstitial(t);
      return;
    }
  }
  // Reached when no tier was ready. Nothing is shown by this call; it asks for a new High advert
  // for a later one.
  requestInterstitial(0);
}

// ---- rewarded -------------------------------------------------------------------------------

void AdsController::initializeRewarded(int t) {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  auto& ad = rewarded(t);
  // Handlers are attached once per object here; later loads go through requestRewarded, which
  // reuses the same advert and its handlers.
  ad = net->createRewarded(rewardedId(t));
  if (!ad) return;
  std::weak_ptr<AdsSharedState> weak = state_;
  ad->onLoaded = [] { engine::logDebug("HandleRewardBasedVideoLoaded event received"); };
  ad->onOpening = [] { engine::logDebug("HandleRewardBasedVideoOpened event received"); };
  ad->onFailedToLoad = [](const std::string& error) {
    engine::logDebug("HandleRewardBasedVideoFailedToLoad event received with message: " + error);
  };
  // The exchange takes the arming away, so one show pays at most once even if the network repeats
  // the event. Only a flag is raised here, and Update does the paying.
  ad->onEarnedReward = [weak] {
    if (auto s = weak.lock())
      if (s->rewardArmed.exchange(false)) s->complete = true;
  };
  ad->onClosed = [weak] {
    if (auto s = weak.lock()) s->skip = true;
  };
  requestRewarded(t);
}

void AdsController::requestRewarded(int t) {
  // A tier that was never created is passed over quietly.
  if (auto& ad = rewarded(t)) ad->load(platform::AdRequest{});
}

void AdsController::ShowRewarded() {
  // The no-ads key is not consulted, in line with the set-up that prepares rewarded adverts for
  // those players too.
  for (int t = 0; t < 3; ++t) {
    auto& ad = rewarded(t);
    if (!ad) return;  // never set up (offline at start): ends silently
    if (ad->isLoaded() && rewardedAvailable(t)) {
      // Armed before show, because the earned event may fire while show is still running and would
      // otherwise be ignored.
      state_->rewardArmed = true;
      ad->show();
      debug(std::string("ShowRewarded: showed the ") + kTierNames[t] + " rewarded advert");
      requestRewarded(t);
      return;
    }
  }
  // No tier was ready, so only High is asked to load again, and the player has to ask once more to
  // see an advert.
  requestRewarded(0);
}

// ---- app-open -------------------------------------------------------------------------------

void AdsController::LoadOpenAppAd() {
  platform::AdNetwork* net = network();
  if (!net || !adIds) return;
  std::weak_ptr<AdsSharedState> weak = state_;
  engine::Weak<AdsController> self(this);
  net->loadAppOpen(adIds->AppopenIdHigh, platform::AdRequest{},
                   [weak, self](std::shared_ptr<platform::AppOpenAd> ad, std::string error) {
                     auto s = weak.lock();
                     if (!s) return;
                     // The result is passed on through the inbox, so appopenAd is assigned in
                     // Update. The controller is looked up again there, as it may be destroyed
                     // between the post and the drain.
                     s->post([self, ad, error] {
                       AdsController* me = self.get();
                       if (!me) return;
                       // Either sign of failure is enough. The advert already held, if there is
                       // one, stays in place, and no retry is started.
                       if (!ad || !error.empty()) {
                         engine::logDebug("Failed to load the ad. (reason: " + error + ")");
                         return;
                       }
                       me->appopenAd = ad;
                     });
                   });
}

void AdsController::ShowOpenAppAdIfAvailable() {
  if (!appopenAd || isAppOpenAdShowing) return;
  std::weak_ptr<AdsSharedState> weak = state_;
  engine::Weak<AdsController> self(this);
  // Each event is handed to the frame loop, where it drops or keeps the advert and logs.
  auto onMain = [weak, self](std::function<void(AdsController&)> fn) {
    // Liveness is checked twice: the shared state when the event arrives, the controller when
    // Update runs the work.
    if (auto s = weak.lock())
      s->post([self, fn] {
        if (AdsController* me = self.get()) fn(*me);
      });
  };
  // Dismissal uses up the advert, so the next one is loaded at once. Going through the inbox also
  // means the advert is not released from inside its own callback, which would destroy the handler
  // while it runs.
  appopenAd->onDismissed = [onMain] {
    onMain([](AdsController& me) {
      engine::logDebug("Closed app open ad");
      me.appopenAd = nullptr;
      me.isAppOpenAdShowing = false;
      me.LoadOpenAppAd();
    });
  };
  // An advert that could not be presented is dropped as well, and a replacement is requested.
  appopenAd->onFailedToPresent = [onMain](const std::string& error) {
    onMain([error](AdsController& me) {
      engine::logDebug("Failed to present the ad (reason: " + error + ")");
      me.appopenAd = nullptr;
      me.LoadOpenAppAd();
    });
  };
  // The showing flag rises when Update drains this event, not when show returns.
  appopenAd->onPresented = [onMain] {
    onMain([](AdsController& me) {
      engine::logDebug("Displayed app open ad");
      me.isAppOpenAdShowing = true;
    });
  };
  appopenAd->onImpression = [onMain] { onMain([](AdsController&) { engine::logDebug("Recorded ad impression"); }); };
  appopenAd->onPaid = [onMain](const std::string& currency, std::int64_t value) {
    onMain([currency, value](AdsController&) {
      engine::logDebug("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
    });
  };
  appopenAd->show();
}

}  // namespace velmora

using velmora::AdsController;

// Exposes the controller to the inspector by name. Flags that live in the shared state have no
// member to point at, so they are read through getters as properties. The operations call the real
// methods with their usual checks: ShowBanner still obeys the no-ads key, while OncompleteRewarded
// runs the reward dispatch without an advert being watched.
ENGINE_INSPECT(AdsController) {
  cls.instance([] { return static_cast<engine::Component*>(AdsController::Instance()); })
      .field("isAppOpenAdShowing", &AdsController::isAppOpenAdShowing)
      .field("isBannerAdHighAvailable", &AdsController::isBannerAdHighAvailable)
      .field("isBannerAdMediumAvailable", &AdsController::isBannerAdMediumAvailable)
      .field("isBannerAdLowAvailable", &AdsController::isBannerAdLowAvailable)
      .field("isRewardedAdHighAvailable", &AdsController::isRewardedAdHighAvailable)
      .field("isRewardedAdMediumAvailable", &AdsController::isRewardedAdMediumAvailable)
      .field("isRewardedAdLowAvailable", &AdsController::isRewardedAdLowAvailable)
      .field("showDebugs", &AdsController::showDebugs)
      .property("isInterstialAdHighAvailable", [](AdsController& a) { return a.interstitialAvailable(0); })
      .property("isInterstialAdMediumAvailable", [](AdsController& a) { return a.interstitialAvailable(1); })
      .property("isInterstialAdLowAvailable", [](AdsController& a) { return a.interstitialAvailable(2); })
      .property("smallBannerHigh", [](AdsController& a) { return a.smallBanner(0); })
      .property("smallBannerMedium", [](AdsController& a) { return a.smallBanner(1); })
      .property("smallBannerLow", [](AdsController& a) { return a.smallBanner(2); })
      .property("complete", [](AdsController& a) { return a.complete(); })
      .property("skip", [](AdsController& a) { return a.skip(); })
      .property("IsAdAvailable", [](AdsController& a) { return a.IsAdAvailable(); })
      .property("hasAdIds", [](AdsController& a) { return a.adIds.has_value(); })
      .op("ShowBanner", &AdsController::ShowBanner)
      .op("HideBanner", &AdsController::HideBanner)
      .op("Show_Interstitial", &AdsController::Show_Interstitial)
      .op("ShowRewarded", &AdsController::ShowRewarded)
      .op("ShowOpenAppAdIfAvailable", &AdsController::ShowOpenAppAdIfAvailable)
      .op("Intializating", &AdsController::Intializating)
      .op("IntializatingRewardedOnly", &AdsController::IntializatingRewardedOnly)
      .op("OncompleteRewarded", &AdsController::OncompleteRewarded);
}
