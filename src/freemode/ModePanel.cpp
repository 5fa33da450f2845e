// The mode choice: free play straight into the game, the story levels, or the mini game.
#include "freemode/ModePanel.h"

#include "freemode/FreePanel.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// Lays three buttons in a column on a panel that starts hidden, and ties each to a MenuManager
// method by its name in text, so renaming such a method means changing the string here too.
ModeHandles buildModePanel(engine::GameObject* canvas) {
  const Style& s = style();
  ModeHandles h = panel(canvas, "ModeSelectionPanel",
                        {.title = "Choose Mode", .size = {s.size.panelSmall.x, s.size.panelSmall.y * 1.4f},
                         .sprite = s.sprite.panelSmall, .close = {"MenuManager.closeModeSelctionPanel"}, .hidden = true});
  auto* rows = centredRows(h);
  // The text argument is the mode key that playCutScene receives: this button and the story button
  // share that one action and differ by the key, "freeMode" or "levelMode".
  labelButton(rows->gameObject(), "FreeModeButton", Place::sized(s.size.button), "Free Play",
              {"MenuManager.playCutScene", {std::string("freeMode")}}, s.sprite.buttonGreen);
  labelButton(rows->gameObject(), "StoryButton", Place::sized(s.size.button), "Story Levels",
              {"MenuManager.playCutScene", {std::string("levelMode")}});
  labelButton(rows->gameObject(), "MiniGameButton", Place::sized(s.size.button), "Mini Game",
              {"MenuManager.playMiniGame"}, s.sprite.buttonPurple);
  return h;
}

}  // namespace velmora::freemode
