/*
 * Adds two things to the shared makeup handling: Start stores the game controller before the
 * inherited Start runs, and passLaunchGate filters taps during the first launch.
 */
#include "wardrobe/OnClickLipstick.h"

#include "engine/Inspector.h"
#include "match/GameController.h"
#include "wardrobe/SceneLinks.h"
#include "wardrobe/TutorialGame.h"

namespace velmora {

void OnClickLipstick::Start() {
  gameController = GameController::instance();
  ItemHandler::Start();
}

// Outside the first launch this passes at once; during it a locked lipstick is refused before the
// tutorial is told of the click.
bool OnClickLipstick::passLaunchGate() {
  if (!firstLaunch()) return true;
  if (Lipstick.locked) return false;
  if (auto* t = TutorialGame::instance.get()) t->lipstickSubcategoryClick();
  return true;
}

ENGINE_INSPECT(OnClickLipstick) {
  using T = OnClickLipstick;
  describeItemHandler(cls);
  cls.property("Lipstick.index", [](T& h) { return static_cast<int>(h.Lipstick.index); })
      .property("lipsNew", [](T& h) -> engine::Object* { return h.layer(0); })
      .field("__gameController", &OnClickLipstick::gameController)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
