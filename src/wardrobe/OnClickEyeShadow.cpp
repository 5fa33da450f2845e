#include "wardrobe/OnClickEyeShadow.h"

#include "engine/Inspector.h"
#include "match/GameController.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "profile/Prefs.h"
#include "wardrobe/SceneLinks.h"

namespace velmora {

void OnClickEyeShadow::Start() {
  gameController = GameController::instance();
  _references = References::instance.get();
  ItemHandler::Start();
}

void OnClickEyeShadow::ShowBuyingOptionsIfItemLocked() {
  ItemHandler::ShowBuyingOptionsIfItemLocked();
  if (BuyPanel.get() && BuyPanel->activeSelf() && EyeShadow.locked) MakeupApplication::showBrush(brushName(), true);
}

void OnClickEyeShadow::CloseBuyPanel() {
  // The default goes back before the panel closes: the change that takes the try-on off starts here.
  WornLook::Change change;
  // An item just bought stays on the model; only an unbought try-on goes back to the default.
  const bool owned = prefs().HasKey(ownershipKey());
  if (!owned) setLayers(bindingSprite("defaultEyeShadow"));
  ItemHandler::CloseBuyPanel();
  MakeupApplication::showBrush(brushName(), false);
}

ENGINE_INSPECT(OnClickEyeShadow) {
  using T = OnClickEyeShadow;
  describeItemHandler(cls);
  cls.property("EyeShadow.index", [](T& h) { return static_cast<int>(h.EyeShadow.index); })
      .property("eyeshadow1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("eyeshadow2Reference", [](T& h) -> engine::Object* { return h.layer(1); })
      .field("__gameController", &OnClickEyeShadow::gameController).field("_references", &OnClickEyeShadow::_references).field("conditionCheck", &OnClickEyeShadow::conditionCheck)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
