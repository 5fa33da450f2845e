/*
 * Builds the pause overlay once, as a tree of kit widgets under a canvas of its own, and returns
 * handles to the parts that other code needs. The widgets carry their actions as "GameController."
 * names, so no callback is wired here and a renamed operation must be changed in these strings
 * too.
 */
#include "match/PausePanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

PauseHandles buildPausePanel(engine::GameObject* parent, int sortingOrder) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  PauseHandles h;
  engine::GameObject* root = box(parent, "PauseOverlay", Place::fill());
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Drawing is switched off on the canvas while the root object stays active, so showing the
  // overlay means enabling the canvas, not activating the object.
  canvas->setEnabled(false);
  h.root = root;
  h.canvas = canvas;

  // The close button runs the same action as the Resume button below, so both ways out of the
  // pause behave alike.
  PanelHandles p = panel(root, "PausePanel", {.title = "Paused", .sprite = s.sprite.panel, .close = {"GameController.GameResumed"}});
  engine::LayoutGroup* body = bodyColumn(p, "Rows", s.gap.loose);
  h.musicSlider = sliderRow(body->gameObject(), "Music", Place::sized({m.size.panelRow, s.size.sliderRowHeight}),
                            {.icon = "ui/icon_music", .caption = "Music", .onChange = {"GameController.setMusic"}})
                      .slider;
  h.soundSlider = sliderRow(body->gameObject(), "Sounds", Place::sized({m.size.panelRow, s.size.sliderRowHeight}),
                            {.icon = "ui/icon_sfx", .caption = "Sounds", .onChange = {"GameController.setSfx"}})
                      .slider;
  h.resumeButton = labelButton(body->gameObject(), "ResumeButton", Place::sized(s.size.button), "Resume",
                               {"GameController.GameResumed"}, s.sprite.buttonGreen)
                       .button;
  engine::LayoutGroup* pair = row(body->gameObject(), "Leave", Place::sized({m.size.panelRow, s.size.buttonSmall.y}),
                                  {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  h.restartButton = labelButton(pair->gameObject(), "RestartButton", Place::sized(s.size.buttonSmall), "Restart",
                                {"GameController.GameRestart"}, s.sprite.buttonPurple)
                        .button;
  // No sprite is passed, so labelButton's own default applies.
  h.homeButton = labelButton(pair->gameObject(), "HomeButton", Place::sized(s.size.buttonSmall), "Home",
                             {"GameController.Home"})
                     .button;
  return h;
}

}  // namespace velmora
