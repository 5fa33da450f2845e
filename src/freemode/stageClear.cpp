/*
 * Handles the two buttons of the stage-clear panel. Each handler disables both buttons before it
 * loads a scene, so a second tap cannot start another load. claimReward picks the next scene from
 * the saved level number, while goHome loads scene 0.
 */
#include "freemode/stageClear.h"

#include "ads/GameAdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "freemode/FreeKeys.h"
#include "freemode/soundManager.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void stageClear::claimReward() {
  // Puts time back to normal speed before the delayed load below is scheduled.
  engine::World::current().setTimeScale(1.0f);
  for (auto* b : {nextBtn.get(), homeBtn.get()})
    if (b) b->interactable = false;
  // Level 19 loads scene 2 after one second; level 20 goes to "Loading" at once. A missing key
  // reads as 0 and takes the first path.
  if (prefs().GetInt(FreeKeys::selectedlevel, 0) < 20) Invoke([] { engine::World::current().LoadScene(2); }, 1.0f);
  else engine::World::current().LoadScene("Loading");
  soundManager::play(&soundManager::selectButtonClick);
}

void stageClear::goHome() {
  for (auto* b : {nextBtn.get(), homeBtn.get()})
    if (b) b->interactable = false;
  soundManager::play(&soundManager::backButtonClick);
  engine::World::current().LoadScene(0);
  if (GameAdsController* ads = GameAdsController::instance.get()) ads->showInterstitial();
}

}  // namespace velmora::freemode

using velmora::freemode::stageClear;
ENGINE_INSPECT(stageClear) {
  cls.field("nextBtn", &stageClear::nextBtn).required()
      .field("homeBtn", &stageClear::homeBtn).required()
      .op("claimReward", &stageClear::claimReward)
      .op("goHome", &stageClear::goHome);
}
