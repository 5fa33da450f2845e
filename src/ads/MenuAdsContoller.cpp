/*
 * Relays banner and interstitial requests to the ad manager without an online check of its own,
 * and asks for the banner on Start; with no manager found, nothing happens.
 */
#include "ads/MenuAdsContoller.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void MenuAdsContoller::Start() { showbanner(); }
void MenuAdsContoller::showbanner() {
  if (auto* a = AdsController::Instance()) a->ShowBanner();
}
void MenuAdsContoller::showInterstitial() {
  if (auto* a = AdsController::Instance()) a->Show_Interstitial();
}

}  // namespace velmora

using velmora::MenuAdsContoller;

ENGINE_INSPECT(MenuAdsContoller) {
  cls.op("showbanner", &MenuAdsContoller::showbanner).op("showInterstitial", &MenuAdsContoller::showInterstitial);
}
