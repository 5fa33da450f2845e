/*
 * Exposes the purse handler to the inspector, with its layer, its particle effect and its
 * operations. SwitchPurse forwards to Switch, so either operation performs the same tap.
 */
#include "wardrobe/OnClickPurse.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(OnClickPurse) {
  using T = OnClickPurse;
  describeItemHandler(cls);
  cls.property("purse.index", [](T& h) { return static_cast<int>(h.purse.index); })
      .property("purseReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("purseParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("SwitchPurse", handlerOp<T>(&T::SwitchPurse))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
