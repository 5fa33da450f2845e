// The stage-clear panel over the preview: stars, the quote and the two ways on.
#include "freemode/StageClearPanel.h"

#include "freemode/FreeAnimations.h"
#include "freemode/FreePanel.h"

namespace velmora::freemode {

using namespace kit;

StageClearHandles buildStageClearPanel(engine::GameObject* canvas) {
  const Style& s = style();
  StageClearHandles h;
  h.panel = panel(canvas, "PlayResult", {.title = "Stage Clear", .size = {s.size.panelSmall.x, s.size.panelSmall.y * 1.5f},
                                         .sprite = s.sprite.panelSmall, .closable = false, .hidden = true});
  h.root = h.panel.root;
  auto* rows = centredRows(h.panel);
  auto* stars = row(rows->gameObject(), "Stars", Place::sized({s.size.panelSmall.x, s.size.itemThumb.y}),
                    {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  for (int i = 0; i < 3; ++i) {
    engine::Image* star = picture(stars->gameObject(), "Star" + std::to_string(i + 1), Place::sized(s.size.itemThumb), "ui/star_empty");
    h.stars.push_back(star);
  }
  animate(stars->gameObject(), "stars");
  h.starsRow = stars->gameObject();
  // Each text's box holds its lines at their full height (a line is 1.25 of the font size).
  h.quote = label(rows->gameObject(), "Quote", Place::sized({s.size.panelSmall.x, s.font.title * 1.3f}), "", s.font.title,
                  s.color.body);
  // One line per star, so the rating never comes without its reason.
  h.reasons = label(rows->gameObject(), "StarReasons",
                    Place::sized({s.size.panelSmall.x - 2 * s.gap.panelInset, s.font.caption * 6.6f}), "", s.font.caption,
                    s.color.body);
  auto* buttons = row(rows->gameObject(), "Buttons", Place::sized({s.size.panelSmall.x, s.size.buttonSmall.y}),
                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  h.home = labelButton(buttons->gameObject(), "HomeButton", Place::sized(s.size.buttonSmall), "Home", {"stageClear.goHome"},
                       s.sprite.buttonPurple).button;
  h.next = labelButton(buttons->gameObject(), "NextButton", Place::sized(s.size.buttonSmall), "Next",
                       {"stageClear.claimReward"}, s.sprite.buttonGreen).button;
  return h;
}

}  // namespace velmora::freemode
