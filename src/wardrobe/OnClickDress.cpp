/*
 * Puts a full dress on the model in place of a separate top and bottom, and takes it off again.
 * SwitchDress handles the first launch and then hands over to the shared Switch; putOn and
 * resetLayers are opposites for the dress layer and the two default garments.
 */
#include "wardrobe/OnClickDress.h"

#include "engine/Inspector.h"
#include "match/InGameplayUIManager.h"
#include "wardrobe/TutorialGame.h"

namespace velmora {

void OnClickDress::bindExtras() {
  bindRenderer(topReference, "topReference");
  bindRenderer(bottomReference, "bottomReference");
  bindObject(defaultTop, "defaultTop");
  bindObject(defaultBottom, "defaultBottom");
}

void OnClickDress::Start() {
  // The dress handler finds its buy panel where the wardrobe keeps it.
  if (auto* panel = InGameplayUIManager::instance.get())
    if (auto* main = panel->itemScrollViewMain.get()) BuyPanel = main->child(1);
  // BuyPanel is assigned before the shared Start runs, and keeps its earlier value when the
  // manager or its scroll view is gone.
  ItemHandler::Start();
}

void OnClickDress::SwitchDress() {
  if (firstLaunch()) {
    // A locked dress ends the first-launch tap here, before the tutorial or Switch is reached.
    if (fullDress.locked) return;
    if (auto* t = TutorialGame::instance.get()) t->makeupBtnClick();
  }
  Switch();
}

void OnClickDress::putOn() {
  restartEffects();
  setLayers(fullDress.item);
  if (auto* t = topReference.get()) t->sprite.clear();
  if (auto* b = bottomReference.get()) b->sprite.clear();
  if (auto* g = defaultTop.get()) g->SetActive(false);
  if (auto* g = defaultBottom.get()) g->SetActive(false);
  writePoints();
}

void OnClickDress::takeOff() { resetLayers(); }

// The top and bottom sprites emptied by putOn stay empty; the default garments stand in for them.
void OnClickDress::resetLayers() {
  setLayers("");
  if (auto* g = defaultTop.get()) g->SetActive(true);
  if (auto* g = defaultBottom.get()) g->SetActive(true);
}

ENGINE_INSPECT(OnClickDress) {
  using T = OnClickDress;
  describeItemHandler(cls);
  cls.property("fullDress.index", [](T& h) { return static_cast<int>(h.fullDress.index); })
      .property("dressReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("dressParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .field("topReference", &T::topReference)
      .field("bottomReference", &T::bottomReference)
      .field("defaultTop", &T::defaultTop)
      .field("defaultBottom", &T::defaultBottom)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("SwitchDress", handlerOp<T>(&T::SwitchDress))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
