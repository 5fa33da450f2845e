/*
 * Copies the scene bindings' weak links into the layer set, overwriting every field, so a binding
 * changed later shows up here only after another call.
 */
#include "wardrobe/ModelLayers.h"

#include "match/References.h"

namespace velmora {

void ModelLayers::bindLayers(const References& refs) {
  top = refs.topReference;
  defaultTop = refs.defaultTop;
  bottom = refs.bottomReference;
  defaultBottom = refs.defaultBottom;
  dress = refs.dressReference;
  shoes = refs.shoesReferences;
  purse = refs.purseReference;
  lipstick = refs.lipStickReference;
  // Pairs are numbered 1 and 2 in the bindings but unmarked and 2 here: eyeshadow1Reference fills
  // eyeshadow, eyeshadow2Reference fills eyeshadow2.
  eyeshadow = refs.eyeshadow1Reference;
  eyeshadow2 = refs.eyeshadow2Reference;
  eyebrows = refs.eyebrowsReference;
  eyelashes = refs.eyelashes1Reference;
  eyelashes2 = refs.eyelashes2Reference;
  necklace = refs.necklaceReference;
  earrings = refs.earrings1Reference;
  earrings2 = refs.earrings2Reference;
  nosepins = refs.nosepinsReference;
  hair = refs.hairReference;
  lens = refs.lens1Reference;
  lens2 = refs.lens2Reference;
  blush = refs.blush1Reference;
  blush2 = refs.blush2Reference;
}

}  // namespace velmora
