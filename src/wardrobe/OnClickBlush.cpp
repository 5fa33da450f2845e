/*
 * Decides what a tap on a blush item does when the look is drawn on two layers. isWorn and wear
 * put the same two layers and the record's item to TwoSidedRule, so both judge from the same
 * input.
 */
#include "wardrobe/OnClickBlush.h"

#include "engine/Inspector.h"
#include "wardrobe/TwoSidedRule.h"

namespace velmora {

bool OnClickBlush::isWorn() { return TwoSidedRule::worn(layer(0), layer(1), blush.item); }

void OnClickBlush::wear() {
  switch (TwoSidedRule::decide(layer(0), layer(1), blush.item)) {
    case TwoSidedRule::Tap::PutOn: putOn(); break;
    case TwoSidedRule::Tap::TakeOff: takeOff(); break;
    // Neither putOn nor takeOff runs, so wear itself leaves the layers as they are.
    case TwoSidedRule::Tap::Nothing: break;
  }
}

ENGINE_INSPECT(OnClickBlush) {
  using T = OnClickBlush;
  describeItemHandler(cls);
  cls.property("blush.index", [](T& h) { return static_cast<int>(h.blush.index); })
      .property("blush1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("blush2Reference", [](T& h) -> engine::Object* { return h.layer(1); })
      .property("blush1Particles", [](T& h) -> engine::Object* { return h.effect(0); })
      .property("blush2Particles", [](T& h) -> engine::Object* { return h.effect(1); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
