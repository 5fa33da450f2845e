/*
 * Relays a scene's banner, interstitial and rewarded requests to the ad manager. A request is
 * dropped without notice when the device is offline or no manager is found.
 */
#include "ads/GameAdsController.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void GameAdsController::Awake() {
  // A forwarder of an unloaded scene reads as unregistered.
  if (!instance.registered()) instance = this;
  // Runs for a forwarder that did not become the instance too, so each one that wakes asks for the
  // banner.
  showbanner();
}

void GameAdsController::showbanner() {
  // Tested first because AdsController::Instance() may search the loaded scenes, which an offline
  // device is spared.
  if (!device().isOnline()) return;
  if (auto* a = AdsController::Instance()) a->ShowBanner();
}
void GameAdsController::hideBanner() {
  if (!device().isOnline()) return;
  if (auto* a = AdsController::Instance()) a->HideBanner();
}
void GameAdsController::showInterstitial() {
  if (!device().isOnline()) return;
  if (auto* a = AdsController::Instance()) a->Show_Interstitial();
}
void GameAdsController::showRewarded() {
  if (!device().isOnline()) return;
  if (auto* a = AdsController::Instance()) a->ShowRewarded();
}

}  // namespace velmora

using velmora::GameAdsController;

ENGINE_INSPECT(GameAdsController) {
  cls.op("showbanner", &GameAdsController::showbanner)
      .op("hideBanner", &GameAdsController::hideBanner)
      .op("showInterstitial", &GameAdsController::showInterstitial)
      .op("showRewarded", &GameAdsController::showRewarded);
}
