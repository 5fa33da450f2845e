/*
 * Describes the eyelashes handler to the inspector: the shared paired-makeup description comes
 * first, then getters for the record's index and the two layers.
 */
#include "wardrobe/OnClickEyeLashes.h"

#include "engine/Inspector.h"

using velmora::OnClickEyeLashes;

ENGINE_INSPECT(OnClickEyeLashes) {
  using T = OnClickEyeLashes;
  velmora::describePairedMakeupHandler(cls);
  cls.property("eyelashes.index", [](T& h) { return static_cast<int>(h.eyelashes.index); })
      .property("eyelashes1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("eyelashes2Reference", [](T& h) -> engine::Object* { return h.layer(1); });
}
