/*
 * Puts a top on the model and settles what the lower half shows. passLaunchGate vets a
 * first-launch tap, putOn replaces the dress and the default top with the item, and resetLayers
 * brings the default top back.
 */
#include "wardrobe/OnClickTop.h"

#include "engine/Inspector.h"
#include "wardrobe/TutorialGame.h"

namespace velmora {

void OnClickTop::bindExtras() {
  bindRenderer(dressReference, "dressReference");
  bindObject(defaultTop, "defaultTop");
  bindObject(defaultBottom, "defaultBottom");
  bindRenderer(bottomReference, "bottomReference");
}

bool OnClickTop::passLaunchGate() {
  if (!firstLaunch()) return true;
  // The lock is tested before the tutorial is told, so a locked top does not reach makeupBtnClick.
  if (tops.locked) return false;
  if (auto* t = TutorialGame::instance.get()) t->makeupBtnClick();
  return true;
}

void OnClickTop::putOn() {
  restartEffects();
  setLayers(tops.item);
  if (auto* d = dressReference.get()) d->sprite.clear();
  if (auto* g = defaultTop.get()) g->SetActive(false);
  writePoints();
  auto* b = bottomReference.get();
  // With the dress cleared, a missing bottom renderer or an empty bottom sprite would leave the
  // lower half bare; a bottom that has a sprite leaves defaultBottom as it was.
  if ((!b || b->sprite.empty()) && defaultBottom.get()) defaultBottom->SetActive(true);
}

// defaultBottom is not touched here, so one switched on by putOn stays on.
void OnClickTop::resetLayers() {
  setLayers("");
  if (auto* g = defaultTop.get()) g->SetActive(true);
}

void OnClickTop::Initialization() {
  GetReferences();
  CheckIfItemBoughtOrNot();
}

ENGINE_INSPECT(OnClickTop) {
  using T = OnClickTop;
  describeItemHandler(cls);
  cls.property("tops.index", [](T& h) { return static_cast<int>(h.tops.index); })
      .property("topReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("topParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .field("dressReference", &T::dressReference)
      .field("dressReferenceSr", &T::dressReferenceSr)
      .field("defaultTop", &T::defaultTop)
      .field("defaultBottom", &T::defaultBottom)
      .field("bottomReference", &T::bottomReference)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("Initialization", handlerOp<T>(&T::Initialization))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
