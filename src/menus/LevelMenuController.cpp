#include "menus/LevelMenuController.h"

#include "engine/Inspector.h"
#include "menus/LevelMenuPanel.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void LevelMenuController::Awake() { _instance = this; }

void LevelMenuController::Start() { UnlockingLevel(); }

void LevelMenuController::bind(const LevelMenuPanel& p) {
  containerGO = p.group;
  levelButtons.assign(p.levelButtons.begin(), p.levelButtons.end());
  lockButtons.assign(p.lockMarks.begin(), p.lockMarks.end());
  LevelText.assign(p.levelTexts.begin(), p.levelTexts.end());
  levelButtonsLength = static_cast<int>(levelButtons.size());
  kit::onClick("LevelMenuPanel", p.close.get(), "LevelMenuController.hide", this, &LevelMenuController::hide);
}

void LevelMenuController::display() {
  if (auto* g = containerGO.get()) {
    g->alpha = 1;
    g->interactable = g->blocksRaycasts = true;
  }
}

void LevelMenuController::hide() {
  // A hidden menu must not catch the presses meant for what lies beneath it.
  if (auto* g = containerGO.get()) {
    g->alpha = 0;
    g->interactable = g->blocksRaycasts = false;
  }
}

void LevelMenuController::UnlockingLevel() {
  levelButtonsLength = static_cast<int>(levelButtons.size());
  auto& p = prefs();
  for (i = 1; i < levelButtonsLength; ++i) {
    bool open = p.HasKey("Unlocked" + std::to_string(i - 1));
    if (auto* b = levelButtons[static_cast<size_t>(i)].get()) b->interactable = open;
    if (static_cast<size_t>(i) < lockButtons.size())
      if (auto* l = lockButtons[static_cast<size_t>(i)].get()) l->SetActive(open);
  }
}

void LevelMenuController::NameLevelText() {
  for (size_t n = 0; n < LevelText.size(); ++n)
    if (auto* t = LevelText[n].get()) t->text = std::to_string(n);
}

}  // namespace velmora

using velmora::LevelMenuController;
ENGINE_INSPECT(LevelMenuController) {
  cls.field("containerGO", &LevelMenuController::containerGO).required()
      .field("levelButtons", &LevelMenuController::levelButtons)
      .field("lockButtons", &LevelMenuController::lockButtons)
      .field("i", &LevelMenuController::i)
      .field("levelButtonsLength", &LevelMenuController::levelButtonsLength)
      .field("LevelText", &LevelMenuController::LevelText)
      .field("Tooltip", &LevelMenuController::Tooltip)
      .op("display", &LevelMenuController::display)
      .op("hide", &LevelMenuController::hide)
      .op("UnlockingLevel", &LevelMenuController::UnlockingLevel)
      .op("NameLevelText", &LevelMenuController::NameLevelText);
}
