// The profile panel: a row of pictures to choose from and the player's name.
#include "freemode/ProfilePanel.h"

namespace velmora::freemode {

using namespace kit;

const std::vector<std::string>& profilePictures() {
  static const std::vector<std::string> pictures{"avatars/player", "avatars/bella", "avatars/sophia", "avatars/jasmine"};
  return pictures;
}

ProfileHandles buildProfilePanel(engine::GameObject* canvas) {
  const Style& s = style();
  ProfileHandles h;
  h.panel = panel(canvas, "ProfileSelectionPanel",
                  {.title = "Profile", .size = {s.size.panel.x, s.size.panelSmall.y * 1.3f},
                   .close = {"MenuManager.closeProfileSelectionPanel"}, .hidden = true});
  h.root = h.panel.root;
  auto* rows = column(h.panel.body.get(), "Rows", Place::fill(), {.spacing = s.gap.normal});
  auto* pics = row(rows->gameObject(), "Pictures", Place::sized({s.size.panel.x - 2 * s.gap.panelInset, s.size.itemSlot.y}),
                   {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  for (int i = 0; i < static_cast<int>(profilePictures().size()); ++i) {
    ItemSlotHandles slot = itemSlot(pics->gameObject(), "Picture" + std::to_string(i), Place::sized(s.size.itemSlot),
                                    {"MenuManager.selectProfilePic", {i}});
    showItemSlot(slot, {.icon = profilePictures()[static_cast<size_t>(i)]});
  }
  engine::GameObject* field = box(rows->gameObject(), "NameField", Place::sized({s.size.panelSmall.x, s.size.button.y}));
  field->AddComponent<engine::Image>()->sprite = "ui/input_field";
  engine::Text* text = label(field, "Text", Place::fill(Padding::symmetric(s.gap.loose, 0)), "", s.font.body, s.color.body);
  auto* input = field->AddComponent<engine::InputField>();
  input->textComponent = text;
  input->characterLimit = 16;
  h.name = input;
  labelButton(rows->gameObject(), "SaveButton", Place::sized(s.size.buttonSmall), "Save", {"MenuManager.closeEnterNameFirst"},
              s.sprite.buttonGreen);
  return h;
}

}  // namespace velmora::freemode
