/*
 * Builds the level window with a grid of numbered buttons, each of which passes its index to a
 * MainMenuUI placed on the window's root. The buttons, texts and marks are returned as lists in
 * the same order, which LevelMenuController relies on when it opens levels by index.
 */
#include "menus/LevelMenuPanel.h"

#include "engine/ui/LayoutGroup.h"
#include "menus/MainMenuUI.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

LevelMenuPanel LevelMenuPanel::build(int count) {
  // One step above kPanelOrder, the order given to the daily offer and exit panels.
  MenuWindow w = MenuWindow::build("LevelMenuPanel", "Levels", {960, 1020}, "LevelMenuController.hide",
                                   MenuStyle::kPanelOrder + 1);
  LevelMenuPanel p;
  p.root = w.root;
  p.close = w.close;
  // This menu is switched by its group's opacity, not by activation: the container stays active.
  w.container->SetActive(true);
  p.group = w.container->AddComponent<engine::CanvasGroup>();
  p.group->alpha = 0;
  p.group->interactable = p.group->blocksRaycasts = false;
  auto* selector = w.root->AddComponent<MainMenuUI>();

  MenuWindow::label(w.row("Hint", 90), "Text", "Level 1 is the guided first match.", {0.5f, 0.5f}, {0, 0}, {820, 80},
                    MenuStyle::kSmallFont, MenuStyle::kInk);
  GameObject* grid = w.row("Grid", 760);
  auto* cells = grid->AddComponent<engine::LayoutGroup>();
  cells->kind = engine::LayoutGroup::Kind::Grid;
  cells->columns = 4;
  // Three rows take 3 * 190 + 2 * 22 = 614 of the 760 height and a fourth would need 826, so the
  // grid has room for 12 levels.
  cells->cellSize = {190, 190};
  cells->spacing = 22;
  cells->paddingLeft = 20;
  cells->fitContent = false;
  for (int n = 0; n < count; ++n) {
    // The index passed on counts from 0 while the label counts from 1: the button showing 1
    // selects level 0.
    engine::Button* b = button(grid, "Level" + std::to_string(n), "ui/btn_square", {0, 0}, {}, {190, 190},
                               "MainMenuUI.SelectLevel", {n}, selector);
    p.levelTexts.push_back(MenuWindow::label(b->gameObject(), "Number", std::to_string(n + 1), kCenter, {0, -6},
                                             {150, 110}, MenuStyle::kTitleFont, MenuStyle::kInk));
    // Shown on the levels whose key is present: the level is ready to play.
    GameObject* mark = image(b->gameObject(), "Open", "ui/check", kTopRight, {-6, 6}, {56, 56})->gameObject();
    // The first mark has to be set here, because UnlockingLevel starts at index 1 and does not
    // touch it.
    mark->SetActive(n == 0);
    p.levelButtons.push_back(b);
    p.lockMarks.push_back(mark);
  }
  return p;
}

}  // namespace velmora
