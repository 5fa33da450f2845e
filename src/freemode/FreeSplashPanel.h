#pragma once
#include <string>

#include "engine/GameObject.h"
#include "freemode/LoadingPanel.h"

namespace velmora::freemode {

/// The splash: background, logo, title and its bar.
LoadingHandles buildFreeSplashPanel(engine::GameObject* canvas, const std::string& title);

}  // namespace velmora::freemode
