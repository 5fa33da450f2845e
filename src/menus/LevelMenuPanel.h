#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The numbered level menu's handles: its canvas group, the level buttons with their numbers
/// and their open marks.
struct LevelMenuPanel {
  engine::GameObject* root = nullptr;
  engine::CanvasGroup* group = nullptr;
  std::vector<engine::Button*> levelButtons;
  std::vector<engine::GameObject*> lockMarks;
  std::vector<engine::Text*> levelTexts;
  engine::Button* close = nullptr;
  /// Builds the menu with `count` level buttons; the first leads to the tutorial level.
  static LevelMenuPanel build(int count);
};

}  // namespace velmora
