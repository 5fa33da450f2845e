#include "menus/MobileSpec.h"

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void MobileSpec::Awake() {
  // Runs in the registration step, so the ad manager's set-up already sees the key.
  if (device().memoryMB() <= 1024) prefs().SetInt("DoNotShowAds", 1);
}

}  // namespace velmora

using velmora::MobileSpec;
ENGINE_INSPECT(MobileSpec) {}
