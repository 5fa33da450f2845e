#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

#include "freemode/LoadingPanel.h"

namespace velmora::freemode {

/// The splash: background, logo, title and its bar.
LoadingHandles buildFreeSplashPanel(engine::GameObject* canvas, const std::string& title);

}  // namespace velmora::freemode
