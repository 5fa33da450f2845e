/*
 * Gives the inspector the eye-shadow handler's record index and two layers, read through the
 * handler on request, after the shared paired-makeup description.
 */
#include "wardrobe/OnClickEyeShadow.h"

#include "engine/Inspector.h"

using velmora::OnClickEyeShadow;

ENGINE_INSPECT(OnClickEyeShadow) {
  using T = OnClickEyeShadow;
  velmora::describePairedMakeupHandler(cls);
  cls.property("EyeShadow.index", [](T& h) { return static_cast<int>(h.EyeShadow.index); })
      .property("eyeshadow1Reference", [](T& h) -> engine::Object* { return h.layer(0); })
      .property("eyeshadow2Reference", [](T& h) -> engine::Object* { return h.layer(1); });
}
