/*
 * Keeps the default hair and the item's hair mutually exclusive on the model. Putting an item on,
 * taking it off and resetting all end in one helper that switches the two objects in opposite
 * directions.
 */
#include "wardrobe/OnClickHair.h"

#include "engine/Inspector.h"

namespace velmora {

void OnClickHair::bindExtras() {
  bindRenderer(defaultHairReference, "defaultHairReference");
}

namespace {
// Each renderer is checked separately, so with one unbound the other is still switched. With
// itemShown true, the default hair goes off and the item goes on.
void showHair(engine::SpriteRenderer* defaultHair, engine::SpriteRenderer* hair, bool itemShown) {
  if (defaultHair) defaultHair->gameObject()->SetActive(!itemShown);
  if (hair) hair->gameObject()->SetActive(itemShown);
}
}  // namespace

void OnClickHair::putOn() {
  ItemHandler::putOn();
  showHair(defaultHairReference.get(), layer(0), true);
}

// The undo comes first, then the default hair returns.
void OnClickHair::takeOff() {
  undoCurrent();
  showHair(defaultHairReference.get(), layer(0), false);
}

void OnClickHair::resetLayers() {
  setLayers("");
  showHair(defaultHairReference.get(), layer(0), false);
}

ENGINE_INSPECT(OnClickHair) {
  using T = OnClickHair;
  describeItemHandler(cls);
  cls.property("Hair.index", [](T& h) { return static_cast<int>(h.Hair.index); })
      .property("hairReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .field("defaultHairReference", &T::defaultHairReference)
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
