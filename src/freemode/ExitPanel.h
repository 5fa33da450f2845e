#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The exit question.
struct ExitHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  KIT_HANDLES(root)
};
/// Builds the exit panel, hidden.
ExitHandles buildExitPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
