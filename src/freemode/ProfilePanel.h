#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The profile panel: pictures to choose from and the name field.
struct ProfileHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::InputField> name;
  KIT_HANDLES(root, name)
};
/// The pictures a profile can take, in the order "selectedProfilePic" counts them.
const std::vector<std::string>& profilePictures();
/// Builds the profile panel, hidden.
ProfileHandles buildProfilePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
