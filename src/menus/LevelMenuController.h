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

/// The numbered level menu. The first button leads to the tutorial level; button n after it is
/// open when the key "Unlocked" + (n - 1) exists (finishing the tutorial level writes
/// "Unlocked0", a win on the level behind button n writes "Unlocked" + n). A locked button
/// shows its padlock and a tap on it says what opens it; an open one starts a match on its
/// level through the versus panel.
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
  /// The line that answers a tap on a locked level.
  engine::Weak<engine::Text> hintText;
  std::string Tooltip =
      "Level buttons open by the keys \"Unlocked0\", \"Unlocked1\", ...; the first is always open. Finishing the "
      "tutorial level writes \"Unlocked0\"; a win on the level behind button n writes \"Unlocked\" + n.";

  /// Shows the menu (opacity 1, and it takes presses).
  void display();
  /// Hides the menu (opacity 0, presses pass through).
  void hide();
  /// Shows the padlock of each button after the first whose key "Unlocked" + (n - 1) is missing.
  void UnlockingLevel();
  /// Whether button n is open.
  bool isOpen(int n) const;
  /// A tap on button n: the tutorial level for the first, a match on its level when open, else
  /// a line saying which win opens it.
  void OpenLevel(int n);
  /// Authoring aid: numbers the level texts.
  void NameLevelText();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const LevelMenuPanel& panel);

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
