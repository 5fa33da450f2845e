#include "menus/LevelMenuPanel.h"

#include "catalog/LevelData.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/MainMenuUI.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "profile/LevelUnlocks.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

LevelMenuPanel LevelMenuPanel::build(int count) {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<LevelMenuPanel>("LevelMenuPanel", "Levels", {960, 1020}, MenuStyle::kPanelOrder + 1);
  // This menu is switched by its group's opacity, not by activation: the container stays active.
  w.container->SetActive(true);
  p.group = w.container->AddComponent<engine::CanvasGroup>();
  p.group->alpha = 0;
  p.group->interactable = p.group->blocksRaycasts = false;
  w.root->AddComponent<MainMenuUI>();

  p.hint = w.textRow("Hint", 90, kIntroHint, s.font.small);
  const Vec2 tile{190, 190};
  engine::LayoutGroup* cells = grid(w.body, "Grid", Place::sized({w.bodyWidth, 760}), tile, 4,
                                    {.spacing = s.gap.normal, .padding = {s.gap.tight, 0, 0, 0}});
  for (int n = 0; n < count; ++n) {
    // Each numbered level's tile carries its theme's emblem; the first button, the tutorial level,
    // keeps the plain tile.
    const int level = LevelUnlocks::levelOf(n);
    const std::string theme = level >= 0 ? std::string(themeFileName(static_cast<Themes>(level))) : "";
    const std::string sprite = theme.empty() ? s.sprite.square : "scenes/level_tile_" + theme;
    engine::Button* b =
        spriteButton(cells->gameObject(), "Level" + std::to_string(n), Place::sized(tile), sprite).button.get();
    // The number sits on the emblem's pale disc, so it is drawn in ink.
    p.levelTexts.push_back(label(b->gameObject(), "Number", Place::fill({20, 34, 20, 46}), std::to_string(n + 1),
                                 s.font.title, theme.empty() ? s.color.label : s.color.ink));
    // Shown on the levels that are still locked; the controller sets them from the stored keys.
    GameObject* mark = picture(b->gameObject(), "Lock", Place::at(kTopRight, {64, 64}, {-6, 6}), s.sprite.lock)
                           ->gameObject();
    mark->SetActive(n != 0);
    p.levelButtons.push_back(b);
    p.lockMarks.push_back(mark);
  }
  return p;
}

}  // namespace velmora
