/*
 * Keeps the nose pin's layer object active while an item is on, and inactive after it is taken off
 * or reset.
 */
#include "wardrobe/OnClickNosePins.h"

#include "engine/Inspector.h"

namespace velmora {

// The object may be inactive from an earlier takeOff() or reset, so the sprite would not show
// without this activation.
void OnClickNosePins::putOn() {
  ItemHandler::putOn();
  if (auto* l = layer(0)) l->gameObject()->SetActive(true);
}

// Hiding follows undoCurrent(), so the object ends inactive whatever sprite the undo leaves.
void OnClickNosePins::takeOff() {
  undoCurrent();
  if (auto* l = layer(0)) l->gameObject()->SetActive(false);
}

void OnClickNosePins::resetLayers() {
  setLayers("");
  if (auto* l = layer(0)) l->gameObject()->SetActive(false);
}

ENGINE_INSPECT(OnClickNosePins) {
  using T = OnClickNosePins;
  describeItemHandler(cls);
  cls.property("nosepins.index", [](T& h) { return static_cast<int>(h.nosepins.index); })
      .property("nosepinsReference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("nosepinParticles", [](T& h) -> engine::Object* { return h.effect(0); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
