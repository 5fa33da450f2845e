/*
 * Lets the player leave the story for the main menu, and hands the story's two audio sources to
 * the sound manager at start. The skip operation stores its flags before it asks for the menu
 * scene, so they are in place when that scene starts.
 */
#include "freemode/changeSceneOnClick.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "freemode/soundManager.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void changeSceneOnClick::Start() {
  // Without a sound manager the sources are simply not registered.
  if (soundManager* m = soundManager::instance.get()) {
    m->cutSceneSounds.push_back(unicornSound);
    m->cutSceneSounds.push_back(mainMenuSound);
  }
}

void changeSceneOnClick::skipScene() {
  if (auto* marker = openLevelSelctionScript.get()) marker->SetActive(true);
  soundManager::play(&soundManager::forwardButtonClick);
  prefs().SetInt("tutorial_menu", 0);
  prefs().SetInt("skipCutScene", 1);
  engine::World::current().LoadScene("MainMenu");
  // The advert comes after the scene request, so leaving the story never depends on being online
  // or on an ads controller being there.
  if (device().isOnline())
    if (AdsController* ads = AdsController::Instance()) ads->Show_Interstitial();
}

}  // namespace velmora::freemode

using velmora::freemode::changeSceneOnClick;
ENGINE_INSPECT(changeSceneOnClick) {
  cls.field("unicornSound", &changeSceneOnClick::unicornSound).required()
      .field("mainMenuSound", &changeSceneOnClick::mainMenuSound).required()
      .field("openLevelSelctionScript", &changeSceneOnClick::openLevelSelctionScript).required()
      .op("skipScene", &changeSceneOnClick::skipScene);
}
