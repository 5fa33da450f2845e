/*
 * Switches the necklace's layer object along with its sprite, so an empty necklace layer is also
 * inactive after a reset.
 */
#include "wardrobe/OnClickNecklace.h"

#include "engine/Inspector.h"

namespace velmora {

// Activation is needed because resetLayers() here, and Reset::ResetCharacterState(), leave the
// object inactive; a new sprite alone would stay invisible.
void OnClickNecklace::putOn() {
  ItemHandler::putOn();
  if (auto* l = layer(0)) l->gameObject()->SetActive(true);
}

void OnClickNecklace::resetLayers() {
  setLayers("");
  if (auto* l = layer(0)) l->gameObject()->SetActive(false);
}

ENGINE_INSPECT(OnClickNecklace) {
  using T = OnClickNecklace;
  describeItemHandler(cls);
  cls.property("necklace.index", [](T& h) { return static_cast<int>(h.necklace.index); })
      .property("necklaceReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("necklaceParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
