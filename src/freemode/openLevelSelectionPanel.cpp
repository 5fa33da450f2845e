/*
 * Claims the run-wide instance on waking, so other code can find the marker there.
 */
#include "freemode/openLevelSelectionPanel.h"

#include "engine/Inspector.h"

namespace velmora::freemode {

void openLevelSelectionPanel::Awake() { instance.claim(this); }

}  // namespace velmora::freemode

using velmora::freemode::openLevelSelectionPanel;
ENGINE_INSPECT(openLevelSelectionPanel) {}
