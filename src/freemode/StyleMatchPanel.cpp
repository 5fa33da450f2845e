// The mini game's board: the piece to find on top, three choices under it, the score and home.
#include "freemode/StyleMatchPanel.h"

namespace velmora::freemode {

using namespace kit;

// Builds the board as one column and returns weak handles to the parts that change in play: the
// score text, the target's picture and the choices' pictures. Taps go out by name to
// StyleMatchGame, a choice with its index.
StyleMatchHandles buildStyleMatchPanel(engine::GameObject* canvas) {
  const Style& s = style();
  StyleMatchHandles h;
  PanelHandles p = panel(canvas, "StyleMatch", {.title = "Style Match", .close = {"StyleMatchGame.back"}, .modal = false});
  h.root = p.root;
  auto* rows = bodyColumn(p, "Rows", s.gap.loose);
  h.score = label(rows->gameObject(), "Score", Place::sized({s.size.panelSmall.x, s.font.title * 1.3f}), "Score 0",
                  s.font.title, s.color.body);
  label(rows->gameObject(), "Hint", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}), "Find this piece:",
        s.font.body, s.color.body);
  ItemSlotHandles target = itemSlot(rows->gameObject(), "Target", Place::sized(s.size.itemSlot * 1.5f));
  // The target borrows the item slot for its looks, so its button is switched off to keep the
  // piece on show from taking taps.
  if (auto* b = target.button.get()) b->interactable = false;
  h.target = target.icon;
  auto* line = row(rows->gameObject(), "Choices", Place::sized({s.size.panelSmall.x, s.size.itemSlot.y}),
                   {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  for (int i = 0; i < 3; ++i) {
    ItemSlotHandles slot = itemSlot(line->gameObject(), "Choice" + std::to_string(i), Place::sized(s.size.itemSlot),
                                    {"StyleMatchGame.choose", {i}});
    // Pushed in loop order, so h.choices[i] is the picture in the slot whose tap sends i.
    h.choices.push_back(slot.icon);
  }
  return h;
}

}  // namespace velmora::freemode
