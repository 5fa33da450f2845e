#include "match/LevelesRewards.h"

#include "ads/AdsController.h"
#include "audio/MomentSounds.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "match/GameController.h"
#include "menus/BootComponents.h"

namespace velmora {

void LevelesRewards::Awake() {
  // The first component registered keeps the place; a later one does not replace it.
  if (!instance.registered()) instance = this;
}

void LevelesRewards::closeParticles() {
  if (engine::GameObject* p = particlesEffect1W.get()) p->SetActive(false);
  if (engine::GameObject* p = particlesEffect2W.get()) p->SetActive(false);
}

void LevelesRewards::show(const std::vector<std::string>& pictures) {
  closeParticles();
  MomentSounds::play(Moment::ChestOpen);
  // The chest takes over from the result panel that opened it, whose card would only show
  // dimmed under it.
  if (GameController* match = GameController::instance())
    for (engine::GameObject* result : {match->WinPanel.get(), match->LosePanel.get()})
      if (result) result->SetActive(false);
  if (engine::GameObject* p = RewardsPanel.get()) p->SetActive(true);
  // Each slot needs a picture; a milestone with fewer pictures than slots is authored wrong,
  // so the slots beyond the pictures are left as they are (and the fault is logged) rather
  // than read past the end.
  if (pictures.size() < levelsReward.size())
    engine::logError("LevelesRewards: ", levelsReward.size(), " slots but only ", pictures.size(), " pictures");
  for (size_t i = 0; i < levelsReward.size() && i < pictures.size(); ++i)
    if (engine::Image* slot = levelsReward[i].get()) slot->sprite = pictures[i];
}

void LevelesRewards::level10Reward() { show(level10); }
void LevelesRewards::level20Reward() { show(level20); }
void LevelesRewards::level30Reward() { show(level30); }

void LevelesRewards::hideRewardsPanel() {
  if (engine::GameObject* p = RewardsPanel.get()) p->SetActive(false);
  GameController* match = GameController::instance();
  if (match) {
    match->backwardCLick();
    if (engine::GameObject* loading = match->loadingPanel.get()) loading->SetActive(true);
  }
  // The delay starts before the ad is requested, so leaving for the menu does not hinge on an ads
  // controller being present.
  StartCoroutine(toMenu());
  if (GameAdsController* ads = GameAdsController::instance.get()) ads->showInterstitial();
}

engine::Routine LevelesRewards::toMenu() {
  co_await engine::Seconds(1);
  // The scene controller is preferred; without one the current world loads the menu directly, and
  // with neither nothing happens.
  if (SceneMngmtController* s = SceneMngmtController::instance()) s->LoadScene(Scenes::MainMenu, false);
  else if (engine::World::exists()) engine::World::current().LoadScene("MainMenu", false);
}

}  // namespace velmora

using velmora::LevelesRewards;

ENGINE_INSPECT(LevelesRewards) {
  cls.field("level10", &LevelesRewards::level10)
      .field("level20", &LevelesRewards::level20)
      .field("level30", &LevelesRewards::level30)
      .field("levelsReward", &LevelesRewards::levelsReward)
      .field("RewardsPanel", &LevelesRewards::RewardsPanel)
      .field("particlesEffect1W", &LevelesRewards::particlesEffect1W)
      .field("particlesEffect2W", &LevelesRewards::particlesEffect2W)
      .op("level10Reward", &LevelesRewards::level10Reward)
      .op("level20Reward", &LevelesRewards::level20Reward)
      .op("level30Reward", &LevelesRewards::level30Reward)
      .op("hideRewardsPanel", &LevelesRewards::hideRewardsPanel)
      .op("closeParticles", &LevelesRewards::closeParticles);
}
