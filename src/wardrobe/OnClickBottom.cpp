/*
 * Dresses the model in a bottom and keeps the other garments consistent with it. bindExtras fills
 * the weak references that the later steps test before use; putOn swaps the default bottom and the
 * dress for the item, and afterWear then covers the upper body if needed.
 */
#include "wardrobe/OnClickBottom.h"

#include "engine/Inspector.h"

namespace velmora {

void OnClickBottom::bindExtras() {
  bindObject(defaultBottom, "defaultBottom");
  bindRenderer(dressReference, "dressReference");
  bindRenderer(topReference, "topReference");
  bindObject(defaultTop, "defaultTop");
}

void OnClickBottom::putOn() {
  restartEffects();
  setLayers(bottoms.item);
  if (auto* g = defaultBottom.get()) g->SetActive(false);
  if (auto* d = dressReference.get()) d->sprite.clear();
  writePoints();
}

void OnClickBottom::afterWear() {
  auto* t = topReference.get();
  // putOn has cleared the dress, so with no top renderer or an empty top sprite the upper body
  // would be bare; a top with a sprite leaves defaultTop untouched.
  if ((!t || t->sprite.empty()) && defaultTop.get()) defaultTop->SetActive(true);
}

void OnClickBottom::afterBuyingOptions() {
  if (auto* b = button()) b->interactable = false;
}

// The default bottom returns, but a dress cleared by putOn does not.
void OnClickBottom::resetLayers() {
  if (auto* g = defaultBottom.get()) g->SetActive(true);
  setLayers("");
}

void OnClickBottom::Initialization() { GetReferences(); }

ENGINE_INSPECT(OnClickBottom) {
  using T = OnClickBottom;
  describeItemHandler(cls);
  cls.property("bottoms.index", [](T& h) { return static_cast<int>(h.bottoms.index); })
      .property("bottomReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("bottomParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .field("defaultBottom", &T::defaultBottom)
      .field("dressReference", &T::dressReference)
      .field("topReference", &T::topReference)
      .field("defaultTop", &T::defaultTop)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("Initialization", handlerOp<T>(&T::Initialization))
      .op("ResetIfItemNotBought", handlerOp<T>(&T::ResetIfItemNotBought));
}

}  // namespace velmora
