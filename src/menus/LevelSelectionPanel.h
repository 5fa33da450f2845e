#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

class cardsShuffling;

/// The level selection panel's handles: the player's name, the theme cards and their animation,
/// the cover, the sliding content, the opponent area and the start button.
struct LevelSelectionPanel : MenuWindowHandles {
  engine::Weak<engine::Animator> panelAnimator;
  engine::Weak<engine::Text> username;
  std::vector<engine::Weak<engine::GameObject>> cards;
  engine::Weak<engine::Animator> cardsAnimator;
  engine::Weak<engine::Image> cover;
  engine::Weak<engine::GameObject> scrollContent;
  engine::Weak<engine::GameObject> avatarArea;
  engine::Weak<engine::Image> avatarImage;
  engine::Weak<engine::Text> avatarName;
  engine::Weak<engine::Button> startButton;
  engine::Weak<cardsShuffling> shuffle;
  KIT_HANDLES(root, container, panelAnimator, username, cards, cardsAnimator, cover, scrollContent, avatarArea, avatarImage, avatarName, startButton, close, shuffle)
  /// Builds the panel with one card per theme (sprite and name), in level order.
  static LevelSelectionPanel build(const std::vector<std::string>& cardSprites, const std::vector<std::string>& cardNames);
};

}  // namespace velmora
