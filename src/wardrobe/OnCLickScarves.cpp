/*
 * Hands the removal of a worn scarf to the shared undo object instead of clearing the layer here,
 * and exposes the handler to the inspector.
 */
#include "wardrobe/OnCLickScarves.h"

#include "engine/Inspector.h"
#include "wardrobe/Undo1.h"

namespace velmora {

void OnCLickScarves::takeOff() {
  // Without an Undo1 instance this does nothing, and the scarf's layer stays as it is.
  if (auto* u = Undo1::instance.get()) u->UndoScarf();
}

ENGINE_INSPECT(OnCLickScarves) {
  using T = OnCLickScarves;
  describeItemHandler(cls);
  cls.property("scarf.index", [](T& h) { return static_cast<int>(h.scarf.index); })
      .property("scarfReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("scarfParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("SwitchScarf", handlerOp<T>(&T::SwitchScarf))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
