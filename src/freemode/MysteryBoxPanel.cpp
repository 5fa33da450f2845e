// The mystery boxes: each box button holds the revealed dress (first child, hidden) over the
// closed box (second child); the found-item panel names the dress and shows it large, with its sound.
#include "freemode/MysteryBoxPanel.h"

#include "engine/fx/SparkleEmitter.h"
#include "freemode/FreeAnimations.h"
#include "freemode/mysteryItemFoundSound.h"

namespace velmora::freemode {

using namespace kit;

namespace {
// The found-item panel and the picture of the item in it.
constexpr engine::Vec2 kFoundPanel{860, 1000};
constexpr float kPicture = 480;
}  // namespace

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
  PanelHandles p = panel(canvas, "ItemFoundPanel", {.title = "You Found!", .size = kFoundPanel,
                                                    .sprite = s.sprite.panelSmall, .close = {"MysteryBox.closeItemFoundPanel"},
                                                    .hidden = true});
  h.itemFound = p.root;
  auto* lines = bodyColumn(p, "Lines", s.gap.tight);
  h.itemName = label(lines->gameObject(), "ItemName", Place::sized({kFoundPanel.x - 2 * s.gap.panelInset, 70}), "", s.font.lead, s.color.ink);
  h.itemName->bold = true;
  // The item stands on a glow, with sparkles over it, and fills most of the panel.
  engine::GameObject* stage = box(lines->gameObject(), "Stage", Place::sized({kPicture + 300, kPicture + 150}));
  // Two layers of a warm gold, so the glow reads on the panel's light face.
  for (const char* name : {"Glow", "GlowCore"}) {
    engine::Image* glow = picture(stage, name, Place::fill(), "fx/win_glow");
    glow->raycastTarget = false;
    glow->color = engine::Color::rgba(255, 176, 60);
  }
  h.itemPicture = picture(stage, "DressImagePanel", Place::at(kCenter, {kPicture, kPicture}), "");
  auto* sparkles = box(stage, "Sparkles", Place::fill())->AddComponent<engine::SparkleEmitter>();
  sparkles->count = 14;
  sparkles->duration = 1.4f;
  sparkles->size = 70;
  sparkles->loop = true;
  label(lines->gameObject(), "Hint", Place::sized({kFoundPanel.x - 2 * s.gap.panelInset, 50}), "Tap its box to wear it", s.font.small,
        s.color.ink);
  p.root->AddComponent<mysteryItemFoundSound>();
  return h;
}

}  // namespace velmora::freemode
