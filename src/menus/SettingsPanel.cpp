/*
 * Builds the settings window from top to bottom: two captioned volume sliders, two store buttons
 * and a line for messages. Each row goes into the window, and its control is kept in the returned
 * handles, from which the settings controller is bound.
 */
#include "menus/SettingsPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

namespace {
// A caption over a slider row (icon, track and knob) from 0 to 1.
engine::Slider* volumeRow(const MenuWindow& w, const std::string& name, const std::string& caption,
                          const std::string& icon) {
  const Style& s = style();
  // The row is 56 taller than a slider row, so the caption and the slider stack exactly, without
  // overlap.
  const float captionHeight = 56;
  engine::LayoutGroup* block = column(w.row(name + "Row", captionHeight + s.size.sliderRowHeight), "Rows", Place::fill(),
                                      {.expand = true});
  label(block->gameObject(), "Caption", Place::sized({w.bodyWidth, captionHeight}), caption, s.font.small, s.color.ink);
  return sliderRow(block->gameObject(), name, Place::sized({w.bodyWidth, s.size.sliderRowHeight}), {.icon = icon})
      .slider.get();
}
}  // namespace

SettingsPanel SettingsPanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<SettingsPanel>("SettingsPanel", "Settings", {900, 1060});
  // Music first, then the effects: the order of the pause panel's sliders.
  p.music = volumeRow(w, "MusicSlider", "Music", "ui/icon_music");
  p.sfx = volumeRow(w, "SoundSlider", "Sound effects", "ui/icon_sfx");
  p.rateUs = w.buttonRow("Rate", "RateUsButton", "Rate us", s.sprite.buttonPink);
  p.moreGames = w.buttonRow("More", "MoreGamesButton", "More games", s.sprite.buttonPurple);
  // The text starts empty but its row still takes 90 units, so a later message does not push the
  // layout about.
  p.notice = w.textRow("Notice", 90, "", s.font.small);
  p.notice->color = s.color.accent;
  return p;
}

}  // namespace velmora
