#include "wardrobe/OnClickEyeLashes.h"

#include "engine/Inspector.h"
#include "match/GameController.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "profile/Prefs.h"
#include "wardrobe/SceneLinks.h"

namespace velmora {

void OnClickEyeLashes::Start() {
  gameController = GameController::instance();
  _references = References::instance.get();
  ItemHandler::Start();
}

void OnClickEyeLashes::ShowBuyingOptionsIfItemLocked() {
  ItemHandler::ShowBuyingOptionsIfItemLocked();
  if (BuyPanel.get() && BuyPanel->activeSelf() && eyelashes.locked) MakeupApplication::showBrush(brushName(), true);
}

void OnClickEyeLashes::CloseBuyPanel() {
  // The default goes back before the panel closes: the change that takes the try-on off starts here.
  WornLook::Change change;
  // An item just bought stays on the model; only an unbought try-on goes back to the default.
  const bool owned = prefs().HasKey(ownershipKey());
  if (!owned) setLayers(bindingSprite("defaultEyeLashes"));
  ItemHandler::CloseBuyPanel();
  MakeupApplication::showBrush(brushName(), false);
}

ENGINE_INSPECT(OnClickEyeLashes) {
  using T = OnClickEyeLashes;
  describeItemHandler(cls);
  cls.property("eyelashes.index", [](T& h) { return static_cast<int>(h.eyelashes.index); })
      .property("eyelashes1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("eyelashes2Reference", [](T& h) -> engine::Object* { return h.layer(1); })
      .field("__gameController", &OnClickEyeLashes::gameController).field("_references", &OnClickEyeLashes::_references).field("conditionCheck", &OnClickEyeLashes::conditionCheck)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
