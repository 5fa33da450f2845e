/*
 * Fills in the shared question window with the wording, sizes and two buttons of the exit
 * question.
 */
#include "menus/ExitPanel.h"

#include "scenes/kit/Style.h"

namespace velmora {

ExitPanel ExitPanel::build() {
  const kit::Style& s = kit::style();
  // The outer braces initialise the QuestionPanel base, the only part ExitPanel has. Designated
  // fields must stay in the order the parameter struct declares them.
  return {QuestionPanel::build({.name = "ExitPanel",
                                .title = "Leaving?",
                                .size = {900, 760},
                                .questionRow = "Question",
                                .questionHeight = 200,
                                .question = "Your looks are saved.\nQuit Velmora now?",
                                .accept = {"QuitRow", "QuitButton", "Quit", s.sprite.buttonPink},
                                .decline = {"StayRow", "StayButton", "Stay", s.sprite.buttonGreen}})};
}

}  // namespace velmora
