#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class cardsShuffling;

/// The level selection panel's handles: the player's name, the theme cards and their animation,
/// the cover, the sliding content, the opponent area and the start button.
struct LevelSelectionPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Animator* panelAnimator = nullptr;
  engine::Text* username = nullptr;
  std::vector<engine::GameObject*> cards;
  engine::Animator* cardsAnimator = nullptr;
  engine::Image* cover = nullptr;
  engine::GameObject* scrollContent = nullptr;
  engine::GameObject* avatarArea = nullptr;
  engine::Image* avatarImage = nullptr;
  engine::Text* avatarName = nullptr;
  engine::Button* startButton = nullptr;
  engine::Button* close = nullptr;
  cardsShuffling* shuffle = nullptr;
  /// Builds the panel with one card per theme (sprite and name), in level order.
  static LevelSelectionPanel build(const std::vector<std::string>& cardSprites, const std::vector<std::string>& cardNames);
};

}  // namespace velmora
