// The profile panel: a row of pictures to choose from and the player's name.
#include "freemode/ProfilePanel.h"

#include "scenes/kit/Kit.h"

namespace velmora::freemode {

using namespace kit;

// Keeps the picture list in one place and builds the panel that offers it. Each slot sends its
// position in the list to "MenuManager.selectProfilePic", and ProfilePicture uses the stored
// "selectedProfilePic" as a position in the same list, so reordering the entries changes what an
// already stored number shows.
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
  // One slot per list entry, with i both in its name and as the tap's argument: "Picture2" sends
  // 2, which is "avatars/sophia".
  for (int i = 0; i < static_cast<int>(profilePictures().size()); ++i) {
    ItemSlotHandles slot = itemSlot(pics->gameObject(), "Picture" + std::to_string(i), Place::sized(s.size.itemSlot),
                                    {"MenuManager.selectProfilePic", {i}});
    showItemSlot(slot, {.icon = profilePictures()[static_cast<size_t>(i)]});
  }
  h.name = buildNameField(rows->gameObject(), s.size.panelSmall.x, "SaveButton", "Save");
  return h;
}

}  // namespace velmora::freemode
