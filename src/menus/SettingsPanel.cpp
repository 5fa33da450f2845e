/*
 * Builds the settings window: two slider rows from one helper, then two link buttons. The buttons
 * get their handlers here by name, whereas the sliders get theirs in SettingsController::bind,
 * which works on the returned handles.
 */
#include "menus/SettingsPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

namespace {
// An icon, a caption and a slider from 0 to 1.
engine::Slider* sliderRow(MenuWindow& w, const std::string& name, const std::string& caption, const std::string& icon) {
  GameObject* row = w.row(name + "Row", 170);
  image(row, "Icon", icon, {0, 0.5f}, {20, 0}, {110, 110});
  MenuWindow::label(row, "Caption", caption, {0, 0}, {150, 10}, {500, 60}, MenuStyle::kSmallFont, MenuStyle::kInk)
      ->alignment = engine::Text::Align::Left;
  // Heights in the 170 high row, counted downward: the caption takes 10 to 70 and the slider 80 to
  // 140, its lower edge 30 above the bottom.
  engine::Slider* s = kit::slider(row, name, "ui/slider_bg", "ui/slider_fill", "ui/slider_knob", {0, 1}, {150, -30},
                                  {580, 60});
  // The pivot moves to the lower left corner, so the offset of 150 and -30 places that corner.
  s->transform().pivot = {0, 1};
  s->minValue = 0;
  // The slider's value goes to the data controller unscaled, so this range is also the range of
  // the volumes it is given.
  s->maxValue = 1;
  return s;
}
}  // namespace

SettingsPanel SettingsPanel::build() {
  MenuWindow w = MenuWindow::build("SettingsPanel", "Settings", {900, 1060}, "SettingsController.hide",
                                   MenuStyle::kPanelOrder);
  SettingsPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  p.sfx = sliderRow(w, "SoundSlider", "Sound effects", "ui/icon_sfx");
  p.music = sliderRow(w, "MusicSlider", "Music", "ui/icon_music");
  p.rateUs = MenuWindow::pillButton(w.row("Rate", MenuStyle::kButtonHeight), "RateUsButton", "Rate us",
                                    "ui/btn_pill_pink", {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton,
                                    "SettingsController.RateUs");
  p.moreGames = MenuWindow::pillButton(w.row("More", MenuStyle::kButtonHeight), "MoreGamesButton", "More games",
                                       "ui/btn_pill_purple", {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton,
                                       "SettingsController.MoreGames");
  return p;
}

}  // namespace velmora
