/*
 * Exposes the head accessory handler to the inspector, with its layer, its particle effect and its
 * operations. SwitchHeadAccessory simply forwards to Switch, so the two registered tap operations
 * behave the same.
 */
#include "wardrobe/OnClickHeadAccessory.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(OnClickHeadAccessory) {
  using T = OnClickHeadAccessory;
  describeItemHandler(cls);
  cls.property("headAccessory.index", [](T& h) { return static_cast<int>(h.headAccessory.index); })
      .property("headAccessoryReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("headAcessoriesParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("SwitchHeadAccessory", handlerOp<T>(&T::SwitchHeadAccessory))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
