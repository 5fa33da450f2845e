// The exit question: leave the game, or stay.
#include "freemode/ExitPanel.h"

#include "freemode/FreePanel.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

ExitHandles buildExitPanel(engine::GameObject* canvas) {
  const Style& s = style();
  // The panel's own close control runs the same operation as the No button, so both ways of
  // staying end alike; change them together.
  ExitHandles h = panel(canvas, "ExitPanel", {.title = "Leave?", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall,
                                              .close = {"MenuManager.hideExitPanel"}, .hidden = true});
  // The question is added before the button row, so it comes first among the rows.
  auto* rows = centredRows(h);
  label(rows->gameObject(), "Question", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}),
        "Do you want to leave the game?", s.font.body, s.color.body);
  auto* buttons = buttonRow(rows->gameObject(), "Buttons");
  // Only this button leaves the game; it keeps the default sprite, while No gets the green one.
  labelButton(buttons->gameObject(), "YesButton", Place::sized(s.size.buttonSmall), "Yes", {"MenuManager.ExitGame"});
  labelButton(buttons->gameObject(), "NoButton", Place::sized(s.size.buttonSmall), "No", {"MenuManager.hideExitPanel"},
              s.sprite.buttonGreen);
  return h;
}

}  // namespace velmora::freemode
