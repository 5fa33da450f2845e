/*
 * Builds the exit window with its question and two stacked buttons, and returns handles to its
 * parts. Quit leads to ExitController.ExitGame, while Stay and the window's close action both lead
 * to ExitController.hide.
 */
#include "menus/ExitPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"

namespace velmora {

ExitPanel ExitPanel::build() {
  MenuWindow w = MenuWindow::build("ExitPanel", "Leaving?", {900, 760}, "ExitController.hide", MenuStyle::kPanelOrder);
  ExitPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  MenuWindow::label(w.row("Question", 200), "Text", "Your looks are saved.\nQuit Velmora now?", {0.5f, 0.5f}, {0, 0},
                    {760, 180}, MenuStyle::kBodyFont, MenuStyle::kInk);
  p.quit = MenuWindow::pillButton(w.row("QuitRow", MenuStyle::kButtonHeight), "QuitButton", "Quit", "ui/btn_pill_pink",
                                  {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton, "ExitController.ExitGame");
  // No handle is kept for Stay; its action is bound by name here, and ExitPanel has no field for
  // it.
  MenuWindow::pillButton(w.row("StayRow", MenuStyle::kButtonHeight), "StayButton", "Stay", "ui/btn_pill_green",
                         {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton, "ExitController.hide");
  return p;
}

}  // namespace velmora
