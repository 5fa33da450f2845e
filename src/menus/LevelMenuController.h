#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace velmora {

struct LevelMenuPanel;

/// The numbered level menu: a level button is open exactly when its "Unlocked" key exists.
class LevelMenuController : public engine::Behaviour<LevelMenuController> {
 public:
  static inline engine::ClassInstance<LevelMenuController> _instance;
  static LevelMenuController* instance() { return _instance.get(); }
  engine::Weak<engine::CanvasGroup> containerGO;
  std::vector<engine::Weak<engine::Button>> levelButtons;
  std::vector<engine::Weak<engine::GameObject>> lockButtons;
  int i = 0;
  int levelButtonsLength = 0;
  std::vector<engine::Weak<engine::Text>> LevelText;
  std::string Tooltip = "Level buttons open by the keys \"Unlocked0\", \"Unlocked1\", ...; the first is always open.";

  /// Shows the menu (opacity 1, and it takes presses).
  void display();
  /// Hides the menu (opacity 0, presses pass through).
  void hide();
  /// Opens each button after the first whose key "Unlocked" + (n - 1) exists.
  void UnlockingLevel();
  /// Authoring aid: numbers the level texts.
  void NameLevelText();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const LevelMenuPanel& panel);

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
