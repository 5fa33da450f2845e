#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The numbered level menu's handles: its canvas group, the level buttons with their numbers
/// and their padlocks, and the line that answers a tap.
struct LevelMenuPanel : MenuWindowHandles {
  engine::Weak<engine::CanvasGroup> group;
  std::vector<engine::Weak<engine::Button>> levelButtons;
  std::vector<engine::Weak<engine::GameObject>> lockMarks;
  std::vector<engine::Weak<engine::Text>> levelTexts;
  engine::Weak<engine::Text> hint;
  KIT_HANDLES(root, container, group, levelButtons, lockMarks, levelTexts, hint, close)
  /// What the hint line says until a tap answers.
  static constexpr const char* kIntroHint = "Level 1 is the guided first match. Each win opens the next level.";
  /// Builds the menu with `count` level buttons; the first leads to the tutorial level.
  static LevelMenuPanel build(int count);
};

}  // namespace velmora
