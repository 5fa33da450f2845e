/*
 * Numbers the mode and region containers by position and exposes both lists, with the two naming
 * operations, to the inspector. Naming overwrites whatever name a container held.
 */
#include "match/ModeController.h"

#include <string>

#include "engine/Inspector.h"

namespace velmora {

void ModeController::SetModeName() {
  for (size_t k = 0; k < ModeContainers.size(); ++k) ModeContainers[k].Name = "Mode " + std::to_string(k + 1);
}

void ModeController::SetRegionName() {
  for (size_t k = 0; k < RegionControllers.size(); ++k) RegionControllers[k].Name = "Region " + std::to_string(k + 1);
}

}  // namespace velmora

using velmora::ModeController;

ENGINE_INSPECT(ModeController) {
  // modeName0 is computed at each read and gives an empty string when there are no mode
  // containers.
  cls.field("ModeContainers", &ModeController::ModeContainers)
      .field("RegionControllers", &ModeController::RegionControllers)
      .property("modeName0", [](ModeController& m) { return m.ModeContainers.empty() ? std::string() : m.ModeContainers[0].Name; })
      .op("SetModeName", &ModeController::SetModeName)
      .op("SetRegionName", &ModeController::SetRegionName);
}
