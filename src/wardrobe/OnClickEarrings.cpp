/*
 * Shows or hides a pair of earrings on two layers. A layer here has two states to keep in step,
 * its sprite and whether its game object is active: wear activates the objects before asking
 * TwoSidedRule, while takeOff and resetLayers deactivate them.
 */
#include "wardrobe/OnClickEarrings.h"

#include "engine/Inspector.h"
#include "wardrobe/TwoSidedRule.h"

namespace velmora {

bool OnClickEarrings::isWorn() { return TwoSidedRule::worn(layer(0), layer(1), earrings.item); }

void OnClickEarrings::wear() {
  // An earlier takeOff or resetLayers may have left the objects inactive, and a sprite set on an
  // inactive object would not show.
  for (size_t i = 0; i < 2; ++i)
    if (auto* l = layer(i)) l->gameObject()->SetActive(true);
  switch (TwoSidedRule::decide(layer(0), layer(1), earrings.item)) {
    case TwoSidedRule::Tap::PutOn: putOn(); break;
    case TwoSidedRule::Tap::TakeOff: takeOff(); break;
    case TwoSidedRule::Tap::Nothing: break;
  }
}

void OnClickEarrings::takeOff() {
  for (size_t i = 0; i < 2; ++i)
    if (auto* l = layer(i)) l->gameObject()->SetActive(false);
  undoCurrent();
}

// Unlike takeOff, this empties the sprites itself and does not call undoCurrent.
void OnClickEarrings::resetLayers() {
  setLayers("");
  for (size_t i = 0; i < 2; ++i)
    if (auto* l = layer(i)) l->gameObject()->SetActive(false);
}

ENGINE_INSPECT(OnClickEarrings) {
  using T = OnClickEarrings;
  describeItemHandler(cls);
  cls.property("earrings.index", [](T& h) { return static_cast<int>(h.earrings.index); })
      .property("earrings1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("earrings2Reference", [](T& h) -> engine::Object* { return h.layer(1); })
      .property("earrings1Particles", [](T& h) -> engine::Object* { return h.effect(0); })
      .property("earring2Particles", [](T& h) -> engine::Object* { return h.effect(1); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
