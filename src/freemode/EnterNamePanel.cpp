// The first-run question for the player's name.
#include "freemode/EnterNamePanel.h"

#include "freemode/FreePanel.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// The caller gets the input component back to read or fill the name; the button needs no handle
// because it carries its own action.
engine::InputField* buildNameField(engine::GameObject* rows, float width, const std::string& button,
                                   const std::string& caption) {
  const Style& s = style();
  engine::GameObject* field = box(rows, "NameField", Place::sized({width, s.size.button.y}));
  field->AddComponent<engine::Image>()->sprite = "ui/input_field";
  // Made before the input component, which needs it as the text it writes to.
  engine::Text* text = label(field, "Text", Place::fill(Padding::symmetric(s.gap.loose, 0)), "", s.font.body, s.color.body);
  auto* input = field->AddComponent<engine::InputField>();
  input->textComponent = text;
  input->characterLimit = 16;
  // The action is fixed here, so every panel that uses this field closes through the same menu
  // operation.
  labelButton(rows, button, Place::sized(s.size.buttonSmall), caption, {"MenuManager.closeEnterNameFirst"},
              s.sprite.buttonGreen);
  return input;
}

EnterNameHandles buildEnterNamePanel(engine::GameObject* canvas) {
  const Style& s = style();
  EnterNameHandles h;
  // Not closable, so the panel offers no way out except the OK button.
  h.panel = panel(canvas, "enterNameFirstPanel",
                  {.title = "Your Name", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall, .closable = false,
                   .hidden = true});
  h.root = h.panel.root;
  auto* rows = centredRows(h.panel);
  label(rows->gameObject(), "Question", Place::sized({s.size.panelSmall.x, s.size.button.y / 2}),
        "What shall we call you?", s.font.body, s.color.body);
  // The field takes four fifths of the panel's width: 400 for a panel 500 wide.
  h.name = buildNameField(rows->gameObject(), s.size.panelSmall.x * 0.8f, "OkButton", "OK");
  return h;
}

}  // namespace velmora::freemode
