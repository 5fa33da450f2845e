#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "freemode/EnterNamePanel.h"

namespace velmora::freemode {

/// The profile panel: pictures to choose from and the name field.
using ProfileHandles = NamePanelHandles;
/// The pictures a profile can take, in the order "selectedProfilePic" counts them.
const std::vector<std::string>& profilePictures();
/// Builds the profile panel, hidden.
ProfileHandles buildProfilePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
