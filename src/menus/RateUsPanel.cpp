/*
 * Builds the rating window and returns weak handles to its parts. Rate now has two handlers, the
 * settings controller's link and this window's own hide, while Later and the close button only
 * hide.
 */
#include "menus/RateUsPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

RateUsPanel RateUsPanel::build() {
  MenuWindow w = MenuWindow::build("RateUsPanel", "Rate us", {900, 900}, "RateUsController.hide", MenuStyle::kPanelOrder);
  RateUsPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  image(w.row("Stars", 130), "Stars", "ui/star_full", {0.5f, 0.5f}, {0, 0}, {130, 130});
  MenuWindow::label(w.row("Text", 150), "Text", "Enjoying Velmora?\nTell others with a rating!", {0.5f, 0.5f}, {0, 0},
                    {760, 150}, MenuStyle::kBodyFont, MenuStyle::kInk);
  p.rate = MenuWindow::pillButton(w.row("Rate", MenuStyle::kButtonHeight), "RateButton", "Rate now", "ui/btn_pill_pink",
                                  {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton, "SettingsController.RateUs");
  // Comes on top of the handler given to pillButton, so one click both asks for the store page and
  // closes the window.
  p.rate->onClick.add("RateUsController.hide");
  MenuWindow::pillButton(w.row("Later", MenuStyle::kButtonHeight), "LaterButton", "Later", "ui/btn_pill_purple",
                         {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton, "RateUsController.hide");
  return p;
}

}  // namespace velmora
