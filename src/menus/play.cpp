/*
 * Plays the linked audio source when the component starts; an empty link is skipped.
 */
#include "menus/play.h"

#include "engine/Inspector.h"

namespace velmora {

void play::Start() {
  if (auto* s = playthis.get()) s->Play();
}

}  // namespace velmora

using velmora::play;
ENGINE_INSPECT(play) { cls.field("playthis", &play::playthis); }
