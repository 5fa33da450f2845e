/*
 * Decides what a tap on a lens does for a pair of layers. wear asks decideLens rather than the
 * general decide, and acts on the answer through the inherited putOn or takeOff.
 */
#include "wardrobe/OnClickLens.h"

#include "engine/Inspector.h"
#include "wardrobe/TwoSidedRule.h"

namespace velmora {

bool OnClickLens::isWorn() { return TwoSidedRule::worn(layer(0), layer(1), lens.item); }

void OnClickLens::wear() {
  switch (TwoSidedRule::decideLens(layer(0), layer(1), lens.item)) {
    case TwoSidedRule::Tap::PutOn: putOn(); break;
    case TwoSidedRule::Tap::TakeOff: takeOff(); break;
    case TwoSidedRule::Tap::Nothing: break;
  }
}

// Resetting puts the lensDefault binding's sprite on the layers instead of emptying them.
void OnClickLens::resetLayers() { setLayers(bindingSprite("lensDefault")); }

ENGINE_INSPECT(OnClickLens) {
  using T = OnClickLens;
  describeItemHandler(cls);
  cls.property("lens.index", [](T& h) { return static_cast<int>(h.lens.index); })
      .property("lens1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("lens2Reference", [](T& h) -> engine::Object* { return h.layer(1); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
