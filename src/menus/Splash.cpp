#include "menus/Splash.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "menus/BootComponents.h"
#include "profile/Prefs.h"

namespace velmora {

void Splash::Start() {
  sceneLoader_ = SceneMngmtController::instance();
  engine::World::current().setTimeScale(1.0f);
  if (auto* t = loadingAds.get()) t->text = device().isOnline() ? "LOADING AD..." : "LOADING...";
  StartCoroutine(Loading());
}

void Splash::setBar(float v) {
  if (auto* s = Slider.get()) s->setValue(v);
}

void Splash::setBarMax(float v) {
  if (auto* s = Slider.get()) s->maxValue = v;
}

engine::Routine Splash::Loading() {
  setBar(30);
  co_await engine::Seconds(0.5);
  setBar(40);
  co_await engine::Seconds(0.5);
  setBar(50);
  setBarMax(8);
  float counter = 0.0f;
  setBar(0);
  co_await engine::RealSeconds(0.1);
  for (;;) {
    // 32-bit steps of 0.1, as authored: 70 settings of the bar, the 71st addition passes 7.0.
    counter += 0.1f;
    if (!(counter <= 7.0f)) break;
    setBar(7.0f * std::clamp(counter / 7.0f, 0.0f, 1.0f));
    co_await engine::RealSeconds(0.1);
  }
  if (!prefs().HasKey("DoNotShowAds")) {
    if (auto* ads = AdsController::Instance()) {
      ads->HideBanner();
      ads->Show_Interstitial();
    }
  }
  co_await engine::RealSeconds(1.0);
  setBar(8);
  engine::World::current().LoadScene("MainMenu");
}

}  // namespace velmora

using velmora::Splash;
ENGINE_INSPECT(Splash) { cls.field("Slider", &Splash::Slider).field("loadingAds", &Splash::loadingAds); }
