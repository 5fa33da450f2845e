#include "menus/RateUsPanel.h"

#include "scenes/kit/Style.h"

namespace velmora {

RateUsPanel RateUsPanel::build() {
  const kit::Style& s = kit::style();
  // The rate button opens the store page (the settings controller's) and then closes this panel.
  return {QuestionPanel::build({.name = "RateUsPanel",
                                .title = "Rate us",
                                .size = {900, 900},
                                .pictureName = "Stars",
                                .pictureSprite = "ui/star_full",
                                .questionRow = "Text",
                                .questionHeight = 150,
                                .question = "Enjoying Velmora?\nTell others with a rating!",
                                .accept = {"Rate", "RateButton", "Rate now", s.sprite.buttonPink},
                                .decline = {"Later", "LaterButton", "Later", s.sprite.buttonPurple}})};
}

}  // namespace velmora
