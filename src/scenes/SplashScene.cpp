// The splash scene: the run-wide objects, the device check and the loading screen.
#include "ads/AdUnits.h"
#include "ads/Analyticsmanager.h"
#include "ads/AdsController.h"
#include "menus/BootComponents.h"
#include "menus/Splash.h"
#include "profile/DataController.h"
#include "scenes/kit/Kit.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

void buildSplashScene(engine::Scene&) {
  // Run-wide objects, each on its own object so a duplicate can remove itself alone.
  GameObject::Create("MobileSpec")->AddComponent<MobileSpec>();
  GameObject::Create("DataController")->AddComponent<DataController>();
  auto* ads = GameObject::Create("AdsController")->AddComponent<AdsController>();
  ads->adIds = loadGameAdIds();
  GameObject::Create("Analyticsmanager")->AddComponent<Analyticsmanager>();
  GameObject::Create("SceneMngmtController")->AddComponent<SceneMngmtController>();
  GameObject::Create("CheckIfTestBuild")->AddComponent<CheckIfTestBuild>();
  GameObject::Create("UnlockAllGame")->AddComponent<UnlockAllGame>();
  GameObject::Create("LockAllGame")->AddComponent<LockAllGame>();
  GameObject::Create("ScreenResolution")->AddComponent<ScreenResolution>();

  const Style& s = style();
  GameObject* ui = screen("SplashCanvas");
  backdrop(ui, "Background", "scenes/splash_bg");
  // Logo, name and tagline stand in a column above the centre; the bar and its caption sit low.
  engine::LayoutGroup* brand = column(ui, "Brand", Place::at(kCenter, {900, 820}, {0, -200}), {.spacing = s.gap.tight});
  picture(brand->gameObject(), "Logo", Place::sized({560, 560}), "scenes/splash_logo");
  // A soft dark pill under the name keeps it clear of the brightest rays.
  engine::Image* plate = picture(brand->gameObject(), "TitlePlate", Place::sized({620, 160}), s.sprite.barTrack);
  plate->preserveAspect = false;
  plate->color = {1, 1, 1, 0.45f};
  label(plate->gameObject(), "Title", Place::fill(), "Velmora", s.font.hero);
  label(brand->gameObject(), "Tagline", Place::sized({900, 80}), "Dress up. Face off. Shine.", s.font.lead,
        s.color.tagline);
  engine::Slider* bar = progressBar(ui, "LoadingBar", Place::at(kBottom, s.size.loadingBar, {0, -330}), {.max = 100});
  engine::Text* loading =
      label(ui, "LoadingText", Place::at(kBottom, {s.size.loadingBar.x, 70}, {0, -240}), "LOADING...", s.font.body);

  auto* splash = GameObject::Create("Splash", ui)->AddComponent<Splash>();
  splash->Slider = bar;
  splash->loadingAds = loading;
}

}  // namespace velmora
