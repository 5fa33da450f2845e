#include "menus/RateUsPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

RateUsPanel RateUsPanel::build() {
  const Style& s = style();
  MenuWindow w = MenuWindow::build("RateUsPanel", "Rate us", {900, 900}, {}, MenuStyle::kPanelOrder);
  RateUsPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  picture(w.row("Stars", s.size.closeButton.y), "Stars", Place::fill(), "ui/star_full");
  w.textRow("Text", 150, "Enjoying Velmora?\nTell others with a rating!");
  // The rate button opens the store page (the settings controller's) and then closes this panel.
  p.rate = w.buttonRow("Rate", "RateButton", "Rate now", s.sprite.buttonPink);
  p.later = w.buttonRow("Later", "LaterButton", "Later", s.sprite.buttonPurple);
  return p;
}

}  // namespace velmora
