#include "menus/Splash.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "catalog/LevelLibrary.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Slider.h"
#include "menus/BootComponents.h"
#include "menus/MenuStyle.h"
#include "scenes/kit/Style.h"
#include "profile/Prefs.h"

namespace velmora {

std::vector<engine::SpriteRequest> Splash::menuOpeningSprites() {
  // The hub's and the first-time panel's big pictures, at the sizes their panels place them.
  const float wideW = MenuStyle::kWideButton, wideH = kit::style().size.button.y;
  return {{"scenes/menu_bg", 1080, 1920},
          {"ui/first_time_panel", 900, 1000},
          {"ui/btn_pill_green", 680, 190},
          {"ui/btn_pill_green", wideW, wideH},
          {"ui/btn_pill_purple", wideW, wideH}};
}

void Splash::Start() {
  sceneLoader_ = SceneMngmtController::instance();
  engine::World::current().setTimeScale(1.0f);
  if (auto* t = loadingAds.get()) t->text = device().isOnline() ? "LOADING AD..." : "LOADING...";
  StartCoroutine(Loading());
}

void Splash::OnDestroy() {
  // Nothing else on the main menu draws them: the background alone is a screen-sized texture,
  // and the logo and the bar's widths fill an atlas page of their own.
  engine::AssetCache& cache = engine::AssetCache::get();
  for (const char* id : {"scenes/splash_bg", "scenes/splash_logo", "ui/bar_bg", "ui/bar_fill"}) cache.release(id);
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
  // The splash has drawn by now, so the cache knows the screen: the bar's seconds are the
  // workers' to raster the menu's art.
  engine::AssetCache::get().prefetchAhead(menuOpeningSprites());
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
    // One level file a step, so the first screen that needs the levels finds them read.
    LevelLibrary::warmUp();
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
