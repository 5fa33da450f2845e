// The exit question: leave the game, or stay.
#include "freemode/ExitPanel.h"

namespace velmora::freemode {

using namespace kit;

// Builds the question above a row of two buttons and returns weak handles to the result. The panel
// starts hidden, so a caller shows it through root.
ExitHandles buildExitPanel(engine::GameObject* canvas) {
  const Style& s = style();
  ExitHandles h;
  // The panel's own close action and the No button below name the same operation,
  // MenuManager.hideExitPanel; renaming it means changing both strings.
  h.panel = panel(canvas, "ExitPanel", {.title = "Leave?", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall,
                                        .close = {"MenuManager.hideExitPanel"}, .hidden = true});
  h.root = h.panel.root;
  auto* rows = column(h.panel.body.get(), "Rows", Place::fill(),
                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  label(rows->gameObject(), "Question", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}),
        "Do you want to leave the game?", s.font.body, s.color.body);
  auto* buttons = row(rows->gameObject(), "Buttons", Place::sized({s.size.panelSmall.x, s.size.buttonSmall.y}),
                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  // Yes is the one control here that leaves the game; it keeps labelButton's default sprite, while
  // No gets the green one.
  labelButton(buttons->gameObject(), "YesButton", Place::sized(s.size.buttonSmall), "Yes", {"MenuManager.ExitGame"});
  labelButton(buttons->gameObject(), "NoButton", Place::sized(s.size.buttonSmall), "No", {"MenuManager.hideExitPanel"},
              s.sprite.buttonGreen);
  return h;
}

}  // namespace velmora::freemode
