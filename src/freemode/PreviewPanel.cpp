// The preview: the level's background full screen behind the model, with back and submit.
#include "freemode/PreviewPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "freemode/FreeAnimations.h"

namespace velmora::freemode {

using namespace kit;

PreviewHandles buildPreviewPanel(engine::GameObject* canvas, const std::string& background) {
  const Style& s = style();
  PreviewHandles h;
  engine::GameObject* root = box(canvas, "BackgroundPreview", Place::fill());
  root->AddComponent<engine::CanvasGroup>()->alpha = 0;
  // The animator stays awake on the root; its states switch the content on and off.
  engine::GameObject* content = box(root, "Content", Place::fill());
  auto* bg = box(content, "Picture", Place::fill())->AddComponent<engine::Image>();
  bg->sprite = background;
  bg->raycastTarget = false;
  auto* buttons = row(content, "Buttons", Place::at(kBottom, {s.size.panel.x, s.size.button.y}, {0, -s.gap.loose * 2}),
                      {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  h.back = labelButton(buttons->gameObject(), "BackButton", Place::sized(s.size.button), "Back", {"preview.hidepreviews"},
                       s.sprite.buttonPurple).button;
  h.submit = labelButton(buttons->gameObject(), "SubmitButton", Place::sized(s.size.button), "Submit",
                         {"preview.submitLooks"}, s.sprite.buttonGreen).button;
  animate(root, "preview", false);
  content->SetActive(false);
  h.root = root;
  return h;
}

}  // namespace velmora::freemode
