#include "wardrobe/Reset.h"

#include "engine/Inspector.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

void Reset::Start() {
  const References* refs = References::instance.get();
  if (!refs) return;
  bindLayers(*refs);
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
  // The reset control's authored names count a pair's second layer from 1.
  ModelLayers::inspectLayers(cls, "1");
  cls.field("bracelet", &Reset::bracelet).field("headAccessory", &Reset::headAccessory).field("scarf", &Reset::scarf)
      .op("ResetCharacterState", &Reset::ResetCharacterState);
}

}  // namespace velmora
