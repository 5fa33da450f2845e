#include "profile/PlayerAvatar.h"

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

std::string PlayerAvatar::portraitOf(int model) {
  if (model < 0 || model >= kPortraits) return "avatars/player";
  return "avatars/model" + std::to_string(model);
}

void PlayerAvatar::attach(engine::Image* picture) {
  if (!picture) return;
  // Set now as well, so what asks for a screen's pictures ahead of it finds her portrait.
  auto* avatar = picture->gameObject()->AddComponent<PlayerAvatar>();
  avatar->picture = picture;
  avatar->show();
}

// Shown again on enable: the picture may have been set by its builder while hidden.
void PlayerAvatar::OnEnable() {
  shown_ = kNone;
  show();
}

// Read each frame: the model panel writes the choice while the picture may be in view.
void PlayerAvatar::Update() { show(); }

void PlayerAvatar::show() {
  engine::Image* img = picture.get();
  if (!img) return;
  const int model = prefs().GetInt("selectedModel", 0);
  if (model == shown_) return;
  img->sprite = portraitOf(model);
  shown_ = model;
}

}  // namespace velmora

using velmora::PlayerAvatar;
ENGINE_INSPECT(PlayerAvatar) { cls.field("picture", &PlayerAvatar::picture).required(); }
