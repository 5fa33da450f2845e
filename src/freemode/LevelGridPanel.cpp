// The level grid: twenty numbered buttons, each with its lock, and the coin counter above them.
#include "freemode/LevelGridPanel.h"

#include "freemode/levelsManager.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// The level buttons get an empty action and a visible lock here; clicks and unlocked looks have to
// be set through the handles.
LevelGridHandles buildLevelGridPanel(engine::GameObject* canvas, engine::GameObject* loadingPanel,
                                     engine::GameObject* toastObject) {
  const Style& s = style();
  LevelGridHandles h;
  PanelHandles p = panel(canvas, "chapterSelectionPanel",
                         {.title = "Levels", .size = {s.size.panel.x, s.size.panel.y * 1.25f},
                          .close = {"MenuManager.closelevelSelectionPanel"}, .hidden = true});
  h.root = p.root;
  auto* rows = column(p.body.get(), "Rows", Place::fill(), {.spacing = s.gap.normal});
  CounterHandles coins = coinCounter(rows->gameObject(), "Coins", Place::sized(s.size.counter));
  h.coins = coins.amount;
  const engine::Vec2 cell = s.size.tab;
  // Four columns need four cells and three gaps of width: cells of 100 with gaps of 20 make 460.
  // Twenty levels then fill five rows.
  auto* cells = grid(rows->gameObject(), "Grid", Place::sized({4 * cell.x + 3 * s.gap.loose, 5 * cell.y + 4 * s.gap.normal}),
                     cell, 4, {.spacing = s.gap.loose});
  // The three vectors grow together, so one index finds the button, background and lock of the
  // same level. Index 0 is the object "Level1" with the caption 1.
  for (int i = 0; i < levelsManager::kLevelButtons; ++i) {
    ButtonHandles b = labelButton(cells->gameObject(), "Level" + std::to_string(i + 1), Place::sized(cell),
                                  std::to_string(i + 1), {}, s.sprite.tab);
    b.label->color = s.color.body;
    b.label->fontSize = s.font.title;
    engine::Image* lock = picture(b.button->gameObject(), "Lock", Place::at(kBottomRight, s.size.badge), s.sprite.lock);
    h.buttons.push_back(b.button);
    h.backgrounds.push_back(b.background);
    h.locks.emplace_back(lock->gameObject());
  }
  // Both objects are just passed through to the handles; nothing is built for them.
  h.loadingPanel = loadingPanel;
  h.toast = toastObject;
  return h;
}

}  // namespace velmora::freemode
