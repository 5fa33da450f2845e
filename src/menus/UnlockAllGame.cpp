/*
 * Records the full unlock as a preference and, when a CheckIfTestBuild instance exists, in its
 * testBuild flag.
 */
#include "menus/UnlockAllGame.h"

#include "engine/Inspector.h"
#include "menus/CheckIfTestBuild.h"
#include "profile/Prefs.h"

namespace velmora {

void UnlockAllGame::Awake() { _instance.claim(this); }

void UnlockAllGame::UnlockCompleteGame() {
  // Splash tests only whether this key exists, so storing 0 would also skip its interstitial.
  prefs().SetInt("DoNotShowAds", 1);
  if (auto* c = CheckIfTestBuild::instance()) c->testBuild = true;
}

}  // namespace velmora

using velmora::UnlockAllGame;
ENGINE_INSPECT(UnlockAllGame) {
  cls.instance([] { return static_cast<engine::Component*>(UnlockAllGame::instance()); })
      .op("UnlockCompleteGame", &UnlockAllGame::UnlockCompleteGame);
}
