#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora::freemode {

/// The menu's front panel: the player's name and the menu buttons.
struct MenuMainHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Text> userName;
  KIT_HANDLES(root, userName)
};
/// Builds the front panel of the menu.
MenuMainHandles buildMenuMainPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
