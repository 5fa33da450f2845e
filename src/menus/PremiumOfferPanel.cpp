/*
 * Stacks the premium window's rows from top to bottom and keeps handles to the coin text, the
 * progress text and the button.
 */
#include "menus/PremiumOfferPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

PremiumOfferPanel PremiumOfferPanel::build() {
  const Style& s = style();
  auto [w, p] = MenuWindow::open<PremiumOfferPanel>("PremiumOfferPanel", "Premium", {960, 1300});
  p.coins = w.balanceRow();
  picture(w.row("Badge", 260), "Icon", Place::fill(), "ui/icon_premium");
  w.textRow("Text", 220, "Every item unlocked and no banner or break adverts for 7 days of play.");
  // The 0/10 is a first text only; settingText replaces it with the stored count and the
  // controller's target.
  p.progress = w.textRow("Progress", 80, "0/10", s.font.title);
  p.progress->color = s.color.accent;
  p.button = w.buttonRow("Watch", "SubscriptionButton", "Watch advert", s.sprite.buttonPink);
  return p;
}

}  // namespace velmora
