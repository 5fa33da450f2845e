// The main menu scene: background, the top bar with the energy meter, the menu sound controller
// and the banner forwarder.
#include "ads/AdsController.h"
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

  GameObject* top = node(ui, "TopBar", kTop, {0, 40}, {1000, 130});
  top->AddComponent<engine::Image>()->sprite = "ui/top_bar";
  GameObject* meter = node(top, "EnergyMeter", {0, 0.5f}, {30, 0}, {440, 110});
  image(meter, "EnergyIcon", "ui/icon_energy", {0, 0.5f}, {0, 0}, {100, 100});
  engine::Text* units = text(meter, "EnergyText", "10/10", {0, 0.5f}, {110, -18}, {220, 60}, 50);
  units->alignment = engine::Text::Align::Left;
  engine::Text* timer = text(meter, "EnergyTimer", "Full", {0, 0.5f}, {110, 28}, {220, 44}, 34,
                             Color::rgba(255, 236, 160));
  timer->alignment = engine::Text::Align::Left;
  auto* energy = meter->AddComponent<EnergySystem>();
  energy->textEnergy = units;
  energy->textTimer = timer;
  engine::Button* spend = button(top, "UseEnergyButton", "ui/btn_round_pink", {1, 0.5f}, {-30, 0}, {110, 110},
                                 "EnergySystem.UseEnergy", {}, energy);
  image(spend->gameObject(), "Icon", "ui/icon_energy", kCenter, {0, 0}, {64, 64});

}

}  // namespace velmora
