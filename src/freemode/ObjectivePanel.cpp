// The objective card: the client's name and wish, closed with its button.
#include "freemode/ObjectivePanel.h"

#include "freemode/FreeAnimations.h"
#include "freemode/ObjectiveStrip.h"

namespace velmora::freemode {

using namespace kit;

namespace {
// The room between the screen's left edge and the model's head, in reference pixels.
constexpr float kStripWidth = 300;
}  // namespace

ObjectiveHandles buildObjectivePanel(engine::GameObject* canvas) {
  const Style& s = style();
  ObjectiveHandles h;
  PanelHandles p = panel(canvas, "ObjectivePanel", {.title = "Objective", .size = s.size.panelSmall,
                                                    .sprite = s.sprite.panelSmall,
                                                    .close = {"GameManager.hideLevelsObjectivePanel"}});
  animate(p.root.get(), "objective", false);
  h.root = p.root;
  auto* rows = bodyColumn(p, "Rows", s.gap.tight);
  h.name = label(rows->gameObject(), "ObjectivesName", Place::sized({s.size.panelSmall.x * 0.8f, s.font.title * 1.3f}), "",
                 s.font.title, s.color.body);
  h.objectives = label(rows->gameObject(), "Objectives", Place::sized({s.size.panelSmall.x * 0.8f, s.size.button.y}),
                       "Dress your client and do her make-up.", s.font.body, s.color.body);
  labelButton(rows->gameObject(), "OkButton", Place::sized(s.size.buttonSmall), "Let's go",
              {"GameManager.hideLevelsObjectivePanel"}, s.sprite.buttonGreen);
  // The heading strip under the top bar repeats the client's name and wish. It keeps to the
  // room left of the model's head (her face must stay in view) and above the hint buttons, and
  // lets presses through to what lies under it.
  // The name takes one line; a wish, when the level has one for the strip, four more below it.
  const float nameLine = s.font.caption * 1.3f;
  const float nameHeight = nameLine + 2 * s.gap.normal;
  const float fullHeight = nameHeight + 4 * nameLine;
  engine::GameObject* strip = box(canvas, "LevelsObjectivePanel",
                                  Place::at(kTopLeft, {kStripWidth, nameHeight},
                                            {s.gap.normal, s.size.topBar.y + s.size.button.y / 2 + s.gap.tight}));
  auto* shade = strip->AddComponent<engine::Image>();
  // Deeper than the modal shade: the strip's words must read over the brightest sky.
  shade->color = s.color.plate;
  shade->raycastTarget = false;
  auto* texts = column(strip, "Texts", Place::fill(Padding::symmetric(0, s.gap.normal)), {.main = engine::LayoutGroup::Align::Start});
  const float lineWidth = kStripWidth - 2 * s.gap.tight;
  h.headingText = label(texts->gameObject(), "ObjectivesHeading", Place::sized({lineWidth, nameLine}), "", s.font.caption,
                        s.color.label);
  h.body = label(texts->gameObject(), "ObjectivesBody", Place::sized({lineWidth, 4 * nameLine}), "", s.font.caption);
  auto* fit = strip->AddComponent<ObjectiveStrip>();
  fit->body = h.body.get();
  fit->nameHeight = nameHeight;
  fit->fullHeight = fullHeight;
  h.heading = strip;
  return h;
}

}  // namespace velmora::freemode
