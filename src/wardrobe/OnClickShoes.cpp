#include "wardrobe/OnClickShoes.h"

#include "engine/Inspector.h"
#include "wardrobe/TutorialLevelController.h"

namespace velmora {

void OnClickShoes::afterBuyingOptions() {
  // Only the guided level has this controller; it is guided however it was reached (the level
  // menu leaves the versus mode stored).
  if (auto* t = TutorialLevelController::instance.get()) t->OnShoesWorn();
}

ENGINE_INSPECT(OnClickShoes) {
  using T = OnClickShoes;
  describeItemHandler(cls);
  cls.property("shoes.index", [](T& h) { return static_cast<int>(h.shoes.index); })
      .property("shoesReferences", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("shoes1Particles", [](T& h) -> engine::Object* { return h.effect(0); })
      .property("shoes2Particles", [](T& h) -> engine::Object* { return h.effect(1); })
      .op("Switch", handlerOp<T>(&T::Switch))
      .op("ResetItemIfNotBought", handlerOp<T>(&T::ResetItemIfNotBought));
}

}  // namespace velmora
