#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace velmora {

/// Shows the player as the base model she plays ("selectedModel"), wherever her picture stands
/// beside the rival's: the versus panel, the level menu, the profile and the submit screen.
class PlayerAvatar : public engine::Behaviour<PlayerAvatar> {
 public:
  /// How many base models have a portrait.
  static constexpr int kPortraits = 4;
  /// The portrait of base model `model`; a value outside the models shows the neutral picture.
  static std::string portraitOf(int model);
  /// Puts the component on `picture`'s object, pointed at it.
  static void attach(engine::Image* picture);

  engine::Weak<engine::Image> picture;
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr int kNone = -1000;
  void show();
  int shown_ = kNone;
};

}  // namespace velmora
