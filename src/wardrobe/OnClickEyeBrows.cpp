/*
 * Registers the eyebrows handler with the inspector: the shared handler entries come first, then
 * its record index, its first layer and two operations.
 */
#include "wardrobe/OnClickEyeBrows.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(OnClickEyeBrows) {
  using T = OnClickEyeBrows;
  describeItemHandler(cls);
  cls.property("eyebrows.index", [](T& h) { return static_cast<int>(h.eyebrows.index); })
      .property("eyebrowsReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
