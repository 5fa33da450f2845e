#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdIds.h"
#include "ads/AdsSharedState.h"
#include "engine/Component.h"
#include "engine/RunWide.h"
#include "platform/AdNetwork.h"

namespace velmora {

/// The ad manager: banners, interstitials and rewarded adverts in three tiers each (High,
/// Medium, Low) and one app-open unit, against the platform's ad network.
class AdsController : public engine::Component {
 public:
  AdsController();
  static inline engine::RunWideInstance<AdsController> instance;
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

}  // namespace velmora

// The scene forwarders are declared beside the manager for the scenes that place them.
#include "ads/GameAdsController.h"
#include "ads/MenuAdsContoller.h"
