#include "freemode/ProfilePicture.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "freemode/ProfilePanel.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void ProfilePicture::Update() {
  engine::Image* img = picture.get();
  if (!img) return;
  // Read each frame: the choice is written by the profile panel's taps, the store by any.
  const auto& pictures = profilePictures();
  const int stored = prefs().GetInt("selectedProfilePic", 0);
  const size_t index = static_cast<size_t>(std::clamp(stored, 0, static_cast<int>(pictures.size()) - 1));
  if (img->sprite != pictures[index]) img->sprite = pictures[index];
}

}  // namespace velmora::freemode

using velmora::freemode::ProfilePicture;
ENGINE_INSPECT(ProfilePicture) { cls.field("picture", &ProfilePicture::picture).required(); }
