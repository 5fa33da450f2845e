/*
 * Builds the preview screen under the match canvas: a header with a back button and title, and a
 * submit button at the bottom. The buttons name their GameController actions, and the finished
 * tree is returned hidden.
 */
#include "match/PreviewPanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

PreviewHandles buildPreviewPanel(engine::GameObject* screen) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  PreviewHandles h;
  engine::GameObject* root = box(screen, "PreviewPanel", Place::fill());
  h.root = root;
  engine::LayoutGroup* header = row(root, "Header", Place::at(kTop, s.size.topBar, {0, m.place.topBar}),
                                    {.spacing = s.gap.normal, .padding = {s.gap.normal, 0, s.gap.normal, 0}});
  h.backButton = iconButton(header->gameObject(), "BackButton", Place::sized(s.size.closeButton), "ui/icon_back",
                            {"GameController.hidePreviewPanel"}, s.sprite.roundWhite)
                     .button;
  // The title on a dark plate: the stage behind it is sky and sand, often as light as the text.
  engine::GameObject* plate = box(header->gameObject(), "TitlePlate", Place::sized({m.size.textLine.x, s.size.topBar.y - 20}));
  auto* plateImage = plate->AddComponent<engine::Image>();
  plateImage->color = s.color.shade;
  // The plate is decoration, so it is kept from being a target for pointer hits.
  plateImage->raycastTarget = false;
  label(plate, "Title", Place::fill(), "Ready for the runway?", s.font.title);
  // This handle stays local: the button is needed again just as the parent of its icon, and
  // PreviewHandles leaves it out.
  ButtonHandles submit = labelButton(root, "SubmitButton", Place::at(kBottom, m.size.mainButton, {0, -m.place.submitButton}),
                                     "Submit", {"GameController.showSubmitPanel"}, s.sprite.buttonGreen);
  picture(submit.button->gameObject(), "Icon", Place::at(kLeft, s.size.icon, {s.gap.loose, -6}), "ui/icon_submit");
  // Deactivates the root with its whole subtree, so showing the screen takes SetActive(true) on
  // h.root.
  root->SetActive(false);
  return h;
}

}  // namespace velmora
