// The mystery boxes: each box button holds the revealed dress (first child, hidden) over the
// closed box (second child); the found-item panel shows the dress with its sound.
#include "freemode/MysteryBoxPanel.h"

#include "freemode/FreeAnimations.h"
#include "freemode/mysteryItemFoundSound.h"

namespace velmora::freemode {

using namespace kit;

MysteryBoxHandles buildMysteryBoxPanel(engine::GameObject* parent, engine::GameObject* canvas) {
  const Style& s = style();
  MysteryBoxHandles h;
  auto* col = column(parent, "MysteryBoxes",
                     Place::at(kTopLeft, {s.size.iconButton.x, 3 * s.size.iconButton.y + 2 * s.gap.tight},
                               {s.gap.tight, s.size.button.y + s.gap.loose}),
                     {.spacing = s.gap.tight});
  h.root = col->gameObject();
  for (const char* name : {"FullBox", "TopBox", "BottomBox"}) {
    ButtonHandles b = iconButton(col->gameObject(), name, Place::sized(s.size.iconButton), "", {}, s.sprite.roundWhite);
    engine::GameObject* go = b.button->gameObject();
    // The icon button's own icon is not used: the two pictures below take its place.
    if (auto* icon = b.icon.get()) icon->gameObject()->SetActive(false);
    engine::Image* found = picture(go, "Found", Place::fill(Padding::all(s.gap.tight)), "");
    found->gameObject()->SetActive(false);
    found->gameObject()->SetSiblingIndex(0);
    engine::Image* closed = picture(go, "Closed", Place::fill(Padding::all(s.gap.normal)), "ui/icon_premium");
    closed->gameObject()->SetSiblingIndex(1);
    animate(closed->gameObject(), "mystery");
    h.boxes.push_back(b.button);
  }
  PanelHandles p = panel(canvas, "ItemFoundPanel", {.title = "You Found!", .size = s.size.panelSmall,
                                                    .sprite = s.sprite.panelSmall, .close = {"MysteryBox.closeItemFoundPanel"},
                                                    .hidden = true});
  h.itemFound = p.root;
  h.itemPicture = picture(p.body.get(), "DressImagePanel", Place::fill(), "");
  p.root->AddComponent<mysteryItemFoundSound>();
  return h;
}

}  // namespace velmora::freemode
