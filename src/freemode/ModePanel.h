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

/// The mode choice: free play, the story levels or the mini game.
struct ModeHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  KIT_HANDLES(root)
};
/// Builds the mode panel, hidden.
ModeHandles buildModePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
