/*
 * Polls the message object each frame and copies its visibility to the picture, calling SetActive
 * only when the two differ.
 */
#include "freemode/toast.h"

#include "engine/Inspector.h"

namespace velmora::freemode {

void toast::Update() {
  auto* open = OpenToast.get();
  auto* shown = toastObject.get();
  if (!shown) return;
  // A message under an inactive parent, or one that no longer exists, counts as hidden.
  const bool on = open && open->activeInHierarchy();
  if (shown->activeSelf() != on) shown->SetActive(on);
}

}  // namespace velmora::freemode

using velmora::freemode::toast;
ENGINE_INSPECT(toast) {
  cls.field("OpenToast", &toast::OpenToast).required().field("toastObject", &toast::toastObject).required();
}
