#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The dressing screen: the top bar with the coins, the opponent's avatar and the pause button,
/// the preview button, and the mount point where the wardrobe panel goes.
struct GameplayPanel {
  engine::GameObject* panel = nullptr;
  /// The wardrobe's place (the registry's inGameUI start-up object); inactive until the match starts.
  engine::GameObject* wardrobeMount = nullptr;
  /// The match's general buttons (the registry's generalBtn start-up object).
  engine::GameObject* generalButtons = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Button* previewButton = nullptr;
  engine::Text* coinsText = nullptr;
  engine::Image* aiAvatar = nullptr;
  engine::Text* aiName = nullptr;

  /// Builds the panel under parent (shown); the wardrobe mount and the general buttons are inactive.
  static GameplayPanel build(engine::GameObject* parent);
};

}  // namespace velmora
