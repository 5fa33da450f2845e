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

/// The first-run panel asking for the player's name.
struct EnterNameHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::InputField> name;
  KIT_HANDLES(root, name)
};
/// Builds the name panel, hidden.
EnterNameHandles buildEnterNamePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
