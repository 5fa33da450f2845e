#include "menus/ExitPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

ExitPanel ExitPanel::build() {
  const kit::Style& s = kit::style();
  MenuWindow w = MenuWindow::build("ExitPanel", "Leaving?", {900, 760}, {}, MenuStyle::kPanelOrder);
  ExitPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  w.textRow("Question", 200, "Your looks are saved.\nQuit Velmora now?");
  p.quit = w.buttonRow("QuitRow", "QuitButton", "Quit", s.sprite.buttonPink);
  p.stay = w.buttonRow("StayRow", "StayButton", "Stay", s.sprite.buttonGreen);
  return p;
}

}  // namespace velmora
