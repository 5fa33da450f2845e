/*
 * Hands the removal of a worn bracelet to the shared undo object instead of clearing the layer
 * here, and exposes the handler to the inspector.
 */
#include "wardrobe/OnClickBracelet.h"

#include "engine/Inspector.h"
#include "wardrobe/Undo1.h"

namespace velmora {

void OnClickBracelet::takeOff() {
  // Without an Undo1 instance this does nothing, and the bracelet's layer stays as it is.
  if (auto* u = Undo1::instance.get()) u->UndoBracelet();
}

ENGINE_INSPECT(OnClickBracelet) {
  using T = OnClickBracelet;
  describeItemHandler(cls);
  cls.property("bracelet.index", [](T& h) { return static_cast<int>(h.bracelet.index); })
      .property("braceletReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("braceletParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("SwitchBracelet", handlerOp<T>(&T::SwitchBracelet))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
