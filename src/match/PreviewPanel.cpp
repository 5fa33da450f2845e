#include "match/PreviewPanel.h"

#include "match/MatchStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;
namespace st = matchstyle;

PreviewPanel PreviewPanel::build(engine::GameObject* parent) {
  PreviewPanel p;
  p.panel = fill(parent, "PreviewPanel");
  GameObject* top = node(p.panel, "Header", kTop, {0, 40}, {1000, 130});
  p.backButton = button(top, "BackButton", "ui/btn_round_white", {0, 0.5f}, {0, 0}, {120, 120},
                        "GameController.hidePreviewPanel");
  image(p.backButton->gameObject(), "Icon", "ui/icon_back", kCenter, {0, 0}, {70, 70});
  text(top, "Title", "Ready for the runway?", kCenter, {40, 0}, {760, 110}, st::kHeadingSize);
  p.submitButton = button(p.panel, "SubmitButton", "ui/btn_pill_green", kBottom, {0, -90}, {560, 180},
                          "GameController.showSubmitPanel");
  image(p.submitButton->gameObject(), "Icon", "ui/icon_submit", {0, 0.5f}, {70, -6}, {90, 90});
  text(p.submitButton->gameObject(), "Label", "Submit", kCenter, {40, -6}, {360, 110}, st::kHeadingSize);
  p.panel->SetActive(false);
  return p;
}

}  // namespace velmora
