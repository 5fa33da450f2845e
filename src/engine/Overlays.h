#pragma once
#include <vector>

#include "engine/Overlay.h"

namespace engine {
/// The registered overlays, bottom first (for the input system and the renderer).
std::vector<Overlay*>& overlays();
}  // namespace engine
