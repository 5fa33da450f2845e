#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// Shows the picture the player chose for her profile ("selectedProfilePic") on the menu's
/// profile button, so the button beside her name is her own.
class ProfilePicture : public engine::Behaviour<ProfilePicture> {
 public:
  engine::Weak<engine::Image> picture;
  void Update() override;
};

}  // namespace velmora::freemode
