// The scene between the splash and the menu (and after the last level): the title card with its
// loading bar, then the menu.
#include "freemode/FreeSplashPanel.h"
#include "freemode/SplashScreen.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

void buildFreeLoadingScene(engine::Scene&) {
  GameObject* ui = screen("LoadingCanvas");
  freemode::LoadingHandles bar = freemode::buildFreeSplashPanel(ui, "Free Style");
  auto* loading = GameObject::Create("SplashScreen", ui)->AddComponent<freemode::SplashScreen>();
  loading->MaxTime = 1.5f;
  loading->targetScene = 0;
  kit::bind(loading, "FreeLoading", bar, [](freemode::SplashScreen& s, const freemode::LoadingHandles& h) {
    s.Slider = h.bar;
  });
}

}  // namespace velmora
