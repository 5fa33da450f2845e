#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The dressing screen's handles: the top bar with the coins, the opponent's avatar and name
/// and the pause button, the preview button, and the mount point of the wardrobe panel.
struct GameplayHandles {
  engine::Weak<engine::GameObject> root;
  /// The wardrobe's place (the registry's inGameUI start-up object); inactive until the match starts.
  engine::Weak<engine::GameObject> wardrobeMount;
  /// The match's general buttons (the registry's generalBtn start-up object), inactive likewise.
  engine::Weak<engine::GameObject> generalButtons;
  engine::Weak<engine::Button> pauseButton;
  engine::Weak<engine::Button> previewButton;
  engine::Weak<engine::Text> coinsText;
  engine::Weak<engine::Image> aiAvatar;
  engine::Weak<engine::Text> aiName;
  KIT_HANDLES(root, wardrobeMount, generalButtons, pauseButton, previewButton, coinsText, aiAvatar, aiName)
};

/// Builds the dressing screen on the match canvas (shown); the wardrobe panel's own file builds
/// the item list, the tabs and both halves under `wardrobeMount`.
GameplayHandles buildGameplayPanel(engine::GameObject* screen);

}  // namespace velmora
