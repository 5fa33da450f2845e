#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdIds.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "platform/AdNetwork.h"

namespace velmora {

/// The flags the ad network's handlers touch. The handlers may run on the network's own thread,
/// so the flags are atomics and live apart from the component: a late event after the manager
/// is gone finds its flags, not freed memory.
struct AdsSharedState {
  std::atomic<bool> smallBanner[3] = {true, true, true};
  std::atomic<bool> interstitialAvailable[3] = {true, true, true};
  std::atomic<bool> complete{false};
  std::atomic<bool> skip{false};
  /// A shown rewarded advert may earn once: a network that reports the reward twice pays once.
  std::atomic<bool> rewardArmed{false};
  std::mutex inboxMutex;
  /// App-open events, handed over to the frame loop.
  std::vector<std::function<void()>> inbox;
  void post(std::function<void()> fn) {
    std::lock_guard lock(inboxMutex);
    inbox.push_back(std::move(fn));
  }
};

/// The ad manager: banners, interstitials and rewarded adverts in three tiers each (High,
/// Medium, Low) and one app-open unit, against the platform's ad network.
class AdsController : public engine::Component {
 public:
  AdsController();
  static inline engine::ClassInstance<AdsController> instance;
  /// The registered manager; with none registered, the loaded scenes are searched and the one
  /// found is registered and kept across scene loads.
  static AdsController* Instance();

  /// The advert unit identifiers (none: the game runs without adverts).
  std::optional<Ad_Ids> adIds;

  std::shared_ptr<platform::BannerView> bannerViewHigh, bannerViewMedium, bannerViewLow;
  std::shared_ptr<platform::InterstitialAd> interstitialHigh, interstitialMedium, interstitialLow;
  std::shared_ptr<platform::RewardedAd> rewardBasedVideoHigh, rewardBasedVideoMedium, rewardBasedVideoLow;
  std::shared_ptr<platform::AppOpenAd> appopenAd;
  bool isAppOpenAdShowing = false;
  bool isBannerAdHighAvailable = true, isBannerAdMediumAvailable = true, isBannerAdLowAvailable = true;
  bool isRewardedAdHighAvailable = true, isRewardedAdMediumAvailable = true, isRewardedAdLowAvailable = true;
  bool showDebugs = false;

  // Flags written by the network's handlers (see AdsSharedState).
  bool smallBanner(int tier) const { return state_->smallBanner[tier]; }
  bool interstitialAvailable(int tier) const { return state_->interstitialAvailable[tier]; }
  bool complete() const { return state_->complete; }
  bool skip() const { return state_->skip; }
  void setComplete(bool v) { state_->complete = v; }
  void setSkip(bool v) { state_->skip = v; }

  void ShowBanner();
  void HideBanner();
  void Show_Interstitial();
  void ShowRewarded();
  void ShowOpenAppAdIfAvailable();
  bool IsAdAvailable() const { return appopenAd != nullptr; }
  void Intializating();
  void IntializatingRewardedOnly();
  /// The reward dispatch of a completed rewarded advert: clears `complete`, then runs every pending reward step.
  void OncompleteRewarded();

  void RequestInterstitialHigh() { requestInterstitial(0); }
  void RequestInterstitialMedium() { requestInterstitial(1); }
  void RequestInterstitialLow() { requestInterstitial(2); }
  void InitializeRewardedVideoHigh() { initializeRewarded(0); }
  void InitializeRewardedVideoMedium() { initializeRewarded(1); }
  void InitializeRewardedVideoLow() { initializeRewarded(2); }
  void RequestRewardBasedVideoHigh() { requestRewarded(0); }
  void RequestRewardBasedVideoMedium() { requestRewarded(1); }
  void RequestRewardBasedVideoLow() { requestRewarded(2); }
  void LoadOpenAppAd();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<platform::BannerView>& bannerView(int tier);
  std::shared_ptr<platform::InterstitialAd>& interstitial(int tier);
  std::shared_ptr<platform::RewardedAd>& rewarded(int tier);
  bool& bannerAvailable(int tier);
  bool& rewardedAvailable(int tier);
  const std::string& bannerId(int tier) const;
  const std::string& interstitialId(int tier) const;
  const std::string& rewardedId(int tier) const;
  void requestBanner(int tier);
  void requestInterstitial(int tier);
  void initializeRewarded(int tier);
  void requestRewarded(int tier);
  void debug(const std::string& line) const;
  static platform::AdNetwork* network();

  std::shared_ptr<AdsSharedState> state_;
  bool duplicate_ = false;
};

/// A scene's forwarder to the ad manager that first checks that the device is online.
class GameAdsController : public engine::Behaviour<GameAdsController> {
 public:
  static inline engine::ClassInstance<GameAdsController> instance;
  void showbanner();
  void hideBanner();
  void showInterstitial();
  void showRewarded();
  void Awake() override;
};

/// The main menu's forwarder: shows the banner when its scene starts.
class MenuAdsContoller : public engine::Behaviour<MenuAdsContoller> {
 public:
  void showbanner();
  void showInterstitial();
  void Start() override;
};

}  // namespace velmora
