// The first-run question for the player's name.
#include "freemode/EnterNamePanel.h"

namespace velmora::freemode {

using namespace kit;

// Lays out the panel body as one centred column: the question, the input box, then the OK button.
// The panel is not closable, so OK, which runs MenuManager.closeEnterNameFirst, is the one way out
// built here.
EnterNameHandles buildEnterNamePanel(engine::GameObject* canvas) {
  const Style& s = style();
  EnterNameHandles h;
  h.panel = panel(canvas, "enterNameFirstPanel",
                  {.title = "Your Name", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall, .closable = false,
                   .hidden = true});
  // The root is copied out of the panel handles so that callers can show the hidden panel without
  // going through them.
  h.root = h.panel.root;
  auto* rows = column(h.panel.body.get(), "Rows", Place::fill(),
                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  label(rows->gameObject(), "Question", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}),
        "What shall we call you?", s.font.body, s.color.body);
  engine::GameObject* field = box(rows->gameObject(), "NameField", Place::sized({s.size.panelSmall.x * 0.8f, s.size.button.y}));
  field->AddComponent<engine::Image>()->sprite = "ui/input_field";
  engine::Text* text = label(field, "Text", Place::fill(Padding::symmetric(s.gap.loose, 0)), "", s.font.body, s.color.body);
  auto* input = field->AddComponent<engine::InputField>();
  // The field draws what is typed through this Text, so the label is made first and linked here.
  input->textComponent = text;
  input->characterLimit = 16;
  h.name = input;
  labelButton(rows->gameObject(), "OkButton", Place::sized(s.size.buttonSmall), "OK", {"MenuManager.closeEnterNameFirst"},
              s.sprite.buttonGreen);
  return h;
}

}  // namespace velmora::freemode
