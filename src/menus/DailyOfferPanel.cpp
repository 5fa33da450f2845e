/*
 * Builds the daily offer window and returns the handles its controller binds to. Two pack cards
 * and a coming-soon card are stacked in one slot of the same size, and the controller later
 * switches on the one to show.
 */
#include "menus/DailyOfferPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "menus/OfferRow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

DailyOfferPanel DailyOfferPanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<DailyOfferPanel>("DailyOfferPanel", "Daily offer", {960, 880});
  p.coins = w.balanceRow();
  w.textRow("Hint", 110, "A new pack leads every day. Each is yours once.", s.font.small);
  // The three cards take turns in one place.
  const Vec2 card{w.bodyWidth, 260};
  // The row is as high as a card, so switching between cards does not move the rest of the window.
  GameObject* slot = w.row("Offer", card.y);
  OfferRow one = OfferRow::build(slot, "Offer1", "ui/icon_daily", "3,000 coins",
                                 card);
  OfferRow two = OfferRow::build(slot, "Offer2", "ui/icon_daily", "1,000 coins",
                                 card);
  p.offer1 = one.card;
  p.offer2 = two.card;
  p.offer1Progress = one.progress;
  p.offer2Progress = two.progress;
  p.offer1Button = one.button;
  p.offer2Button = two.button;
  GameObject* soon = box(slot, "OfferComingSoon", Place::at(kTop, card));
  // The card is only read, never tapped, so its background takes no part in hit testing.
  auto* bg = soon->AddComponent<engine::Image>();
  bg->sprite = s.sprite.panelSmall;
  bg->raycastTarget = false;
  label(soon, "Text", Place::fill(Padding::symmetric(s.gap.loose, s.gap.normal)),
        "All packs claimed!\nNew offers coming soon.", s.font.body, s.color.ink);
  p.comingSoon = soon;
  // Hidden at the start because the cards would cover each other; which one appears depends on the
  // stored day and purchases, which are not read here.
  for (GameObject* g : {one.card, two.card, soon}) g->SetActive(false);
  return p;
}

}  // namespace velmora
