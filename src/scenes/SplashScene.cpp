// The splash scene: the run-wide objects, the device check and the loading screen.
#include "ads/AdUnits.h"
#include "ads/Analyticsmanager.h"
#include "ads/AdsController.h"
#include "menus/BootComponents.h"
#include "menus/Splash.h"
#include "profile/DataController.h"
#include "scenes/SceneKit.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

// Creates the run-wide objects first, then the canvas with its artwork and bar, and last the
// Splash component, because that one is handed the bar and label built just before it.
void buildSplashScene(engine::Scene&) {
  // Run-wide objects, each on its own object so a duplicate can remove itself alone.
  GameObject::Create("MobileSpec")->AddComponent<MobileSpec>();
  GameObject::Create("DataController")->AddComponent<DataController>();
  auto* ads = GameObject::Create("AdsController")->AddComponent<AdsController>();
  // The ids are loaded and stored once the component exists, since they are a field of it.
  ads->adIds = loadGameAdIds();
  GameObject::Create("Analyticsmanager")->AddComponent<Analyticsmanager>();
  GameObject::Create("SceneMngmtController")->AddComponent<SceneMngmtController>();
  GameObject::Create("CheckIfTestBuild")->AddComponent<CheckIfTestBuild>();
  GameObject::Create("UnlockAllGame")->AddComponent<UnlockAllGame>();
  GameObject::Create("LockAllGame")->AddComponent<LockAllGame>();
  GameObject::Create("ScreenResolution")->AddComponent<ScreenResolution>();

  GameObject* ui = canvas("SplashCanvas");
  fullImage(ui, "Background", "scenes/splash_bg");
  image(ui, "Logo", "scenes/splash_logo", kCenter, {0, -330}, {560, 560});
  text(ui, "Title", "Velmora", kCenter, {0, 40}, {900, 160}, 120);
  text(ui, "Tagline", "Dress up. Face off. Shine.", kCenter, {0, 150}, {900, 80}, 48,
       Color::rgba(255, 240, 250));
  // The empty knob name means slider makes no handle, so this is a plain bar that only shows
  // progress.
  engine::Slider* bar = slider(ui, "LoadingBar", "ui/bar_bg", "ui/bar_fill", "", kBottom, {0, -330}, {760, 64});
  // Progress on this bar is expressed from 0 to 100, not as a fraction, so whatever sets its value
  // must use that scale.
  bar->minValue = 0;
  bar->maxValue = 100;
  // Keeps the player from dragging the loading bar.
  bar->interactable = false;
  engine::Text* loading = text(ui, "LoadingText", "LOADING...", kBottom, {0, -240}, {760, 70}, 44);

  auto* splash = GameObject::Create("Splash", ui)->AddComponent<Splash>();
  splash->Slider = bar;
  splash->loadingAds = loading;
}

}  // namespace velmora
