#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Bind.h"

namespace velmora::freemode {

/// A loading bar on its own screen area (the splash's and the menu's loading panel).
struct LoadingHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Slider> bar;
  KIT_HANDLES(root, bar)
};
/// Builds a loading bar with a caption over a backdrop; `hidden` starts it hidden.
LoadingHandles buildLoadingPanel(engine::GameObject* canvas, const std::string& name, bool hidden);

}  // namespace velmora::freemode
