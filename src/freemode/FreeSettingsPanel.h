#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Panel.h"

namespace velmora::freemode {

/// The volume settings panel (menu and game share it).
struct FreeSettingsHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Slider> music, sfx;
  engine::Weak<engine::Button> rate, more;
  KIT_HANDLES(root, music, sfx)
};
/// Builds the settings panel, hidden; the close and slider actions are the caller's class.
FreeSettingsHandles buildFreeSettingsPanel(engine::GameObject* canvas, const std::string& owner,
                                           const std::string& close, bool storeLinks);

}  // namespace velmora::freemode
