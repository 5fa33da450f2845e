/*
 * Takes back the premium state: the testBuild flag is cleared if its object exists, while the
 * stored "DoNotShowAds" key is deleted either way.
 */
#include "menus/LockAllGame.h"

#include "engine/Inspector.h"
#include "menus/CheckIfTestBuild.h"
#include "profile/Prefs.h"

namespace velmora {

void LockAllGame::Awake() { _instance.claim(this); }

void LockAllGame::LockCompleteGame() {
  if (auto* c = CheckIfTestBuild::instance()) c->testBuild = false;
  prefs().DeleteKey("DoNotShowAds");
}

}  // namespace velmora

using velmora::LockAllGame;
ENGINE_INSPECT(LockAllGame) {
  cls.instance([] { return static_cast<engine::Component*>(LockAllGame::instance()); })
      .op("LockCompleteGame", &LockAllGame::LockCompleteGame);
}
