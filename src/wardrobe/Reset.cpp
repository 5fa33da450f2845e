#include "wardrobe/Reset.h"

#include "engine/Inspector.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

void Reset::Start() {
  const References* refs = References::instance.get();
  if (!refs) return;
  top = refs->topReference;
  defaultTop = refs->defaultTop;
  bottom = refs->bottomReference;
  defaultBottom = refs->defaultBottom;
  dress = refs->dressReference;
  shoes = refs->shoesReferences;
  purse = refs->purseReference;
  lipstick = refs->lipStickReference;
  eyeshadow = refs->eyeshadow1Reference;
  eyeshadow1 = refs->eyeshadow2Reference;
  eyebrows = refs->eyebrowsReference;
  eyelashes = refs->eyelashes1Reference;
  eyelashes1 = refs->eyelashes2Reference;
  necklace = refs->necklaceReference;
  earrings = refs->earrings1Reference;
  earrings1 = refs->earrings2Reference;
  nosepins = refs->nosepinsReference;
  hair = refs->hairReference;
  lens = refs->lens1Reference;
  lens1 = refs->lens2Reference;
  blush = refs->blush1Reference;
  blush1 = refs->blush2Reference;
  bracelet = refs->braceletReference;
  headAccessory = refs->headAccessoryReference;
  scarf = refs->scarfReference;
}

void Reset::ResetCharacterState() {
  const References* refs = References::instance.get();
  if (!refs) return;
  WornLook::Change change;
  // Every worn piece comes off, the accessories with the rest, and her own brows and eyes come
  // back, not bare skin: the model's face as she came.
  for (size_t i = 0; i < kCategoryCount; ++i) ItemHandler::takeOffCategory(*refs, static_cast<Category>(i));
}

ENGINE_INSPECT(Reset) {
  cls.field("top", &Reset::top).field("defaultTop", &Reset::defaultTop)
      .field("bottom", &Reset::bottom).field("defaultBottom", &Reset::defaultBottom)
      .field("dress", &Reset::dress).field("shoes", &Reset::shoes).field("purse", &Reset::purse)
      .field("lipstick", &Reset::lipstick).field("eyeshadow", &Reset::eyeshadow).field("eyeshadow1", &Reset::eyeshadow1)
      .field("eyebrows", &Reset::eyebrows).field("eyelashes", &Reset::eyelashes).field("eyelashes1", &Reset::eyelashes1)
      .field("necklace", &Reset::necklace).field("earrings", &Reset::earrings).field("earrings1", &Reset::earrings1)
      .field("nosepins", &Reset::nosepins).field("hair", &Reset::hair).field("lens", &Reset::lens)
      .field("lens1", &Reset::lens1).field("blush", &Reset::blush).field("blush1", &Reset::blush1)
      .field("bracelet", &Reset::bracelet).field("headAccessory", &Reset::headAccessory).field("scarf", &Reset::scarf)
      .op("ResetCharacterState", &Reset::ResetCharacterState);
}

}  // namespace velmora
