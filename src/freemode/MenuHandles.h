#pragma once
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora::freemode {

/// Everything the free-mode menu controller reaches: the roots of its panels and their controls.
struct MenuHandles {
  engine::Weak<engine::GameObject> main, settings, exit, loading, profile, mode, chapters, enterName;
  engine::Weak<engine::Text> userName;
  engine::Weak<engine::InputField> nameInput;
  engine::Weak<engine::Slider> music, sfx, loadingBar;
  KIT_HANDLES(main, settings, exit, loading, profile, mode, chapters, enterName, userName, nameInput, music, sfx,
              loadingBar)
};

}  // namespace velmora::freemode
