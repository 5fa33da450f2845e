// The main menu scene: background, the top bar with the energy meter and the coin counter, the
// menu sound controller and the banner forwarder.
#include "ads/AdsController.h"
#include "menus/CoinsDisplay.h"
#include "menus/TopBarPanel.h"
#include "profile/EnergySystem.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

void buildMainMenuScene(engine::Scene&) {
  GameObject* sound = GameObject::Create("MenuSoundController");
  authorMenuSounds(*sound->AddComponent<MenuSoundController>());
  GameObject::Create("MenuAdsContoller")->AddComponent<MenuAdsContoller>();

  GameObject* ui = canvas("MenuCanvas");
  fullImage(ui, "Background", "scenes/menu_bg");

  TopBarHandles top = buildTopBar(ui);
  bindTopBar(top.energyMeter->AddComponent<EnergySystem>(), top);
  bindTopBar(top.coins.root->AddComponent<CoinsDisplay>(), top);
}

}  // namespace velmora
