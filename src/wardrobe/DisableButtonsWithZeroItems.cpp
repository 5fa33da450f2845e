/*
 * Lists the component's sixteen object references for the engine's inspector, each under its
 * member's own name.
 */
#include "wardrobe/DisableButtonsWithZeroItems.h"

#include "engine/Inspector.h"

namespace velmora {

ENGINE_INSPECT(DisableButtonsWithZeroItems) {
  using T = DisableButtonsWithZeroItems;
  // A new category needs an entry here as well as its declaration, or the inspector description
  // will not include it.
  cls.field("bottom", &T::bottom).field("dress", &T::dress).field("earrings", &T::earrings)
      .field("eyebrows", &T::eyebrows).field("eyeliner", &T::eyeliner).field("eyelashes", &T::eyelashes)
      .field("eyeshadow", &T::eyeshadow).field("hair", &T::hair).field("headaccessory", &T::headaccessory)
      .field("lens", &T::lens).field("lipstick", &T::lipstick).field("necklace", &T::necklace)
      .field("nosepins", &T::nosepins).field("purse", &T::purse).field("shoes", &T::shoes).field("tops", &T::tops);
}

}  // namespace velmora
