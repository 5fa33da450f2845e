#include "menus/LookDetailPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using engine::GameObject;

namespace {
// The picture on the left at 9:16, what the look was on its right, the score card below.
constexpr engine::Vec2 kWindow{1060, 1660};
constexpr engine::Vec2 kPicture{405, 720};
}  // namespace

engine::Vec2 LookDetailPanel::pictureSize() { return kPicture; }

LookDetailPanel LookDetailPanel::build() {
  const Style& s = style();
  MenuWindow w = MenuWindow::build("LookDetailPanel", "Look", kWindow, MenuStyle::kPanelOrder + 2);
  LookDetailPanel p;
  p.root = w.root;
  p.container = w.container;
  p.back = w.close;
  p.title = w.title;

  engine::LayoutGroup* top = row(w.row("Look", kPicture.y), "Columns", Place::fill(), {.spacing = s.gap.normal});
  GameObject* frame = box(top->gameObject(), "Picture", Place::sized(kPicture));
  p.pictureMount = frame;

  const float side = w.bodyWidth - kPicture.x - s.gap.normal;
  engine::LayoutGroup* facts = column(top->gameObject(), "Facts", Place::sized({side, kPicture.y}),
                                      {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  GameObject* f = facts->gameObject();
  p.date = label(f, "Date", Place::sized({side, 60}), "", s.font.body, s.color.ink);
  p.player = label(f, "Player", Place::sized({side, 60}), "", s.font.body, s.color.ink);
  p.result = label(f, "Result", Place::sized({side, 80}), "", s.font.title, s.color.accent);
  // Told only when the look wears items the level no longer has; the picture leaves them out.
  GameObject* badge = box(f, "Badge", Place::sized({side, 120}));
  auto* badgeBg = badge->AddComponent<engine::Image>();
  badgeBg->sprite = s.sprite.panelSmall;
  badgeBg->preserveAspect = false;
  badgeBg->raycastTarget = false;
  p.badgeText = label(badge, "Text", Place::fill(Padding::symmetric(s.gap.normal, s.gap.tight)), "",
                      s.font.small, s.color.ink);
  badge->SetActive(false);
  p.badge = badge;
  p.save = labelButton(box(f, "Save", Place::sized({side, s.size.button.y})), "SaveButton",
                       Place::at(kCenter, {side - 40, s.size.button.y}), "Save photo", {},
                       s.sprite.buttonGreen)
               .button;

  // The score card as the match's submit screen draws it, scaled down to fit the window's body.
  const engine::Vec2 card = matchStyle().size.scoreCard;
  const float fit = std::min(1.0f, w.bodyWidth / card.x);
  GameObject* cardRow = w.row("Card", card.y * fit);
  GameObject* cardMount = box(cardRow, "Mount", Place::at(kCenter, card));
  cardMount->transform().localScale = {fit, fit};
  p.card = buildScoreCardPanel(cardMount);
  return p;
}

}  // namespace velmora
