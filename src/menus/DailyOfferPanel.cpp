/*
 * Builds the daily offer window: a coin counter, a hint and one slot in which two pack cards and a
 * closing card lie on top of each other. It only creates objects and returns their handles;
 * DailyOfferController decides which card is seen and writes the progress texts.
 */
#include "menus/DailyOfferPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "menus/OfferRow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

DailyOfferPanel DailyOfferPanel::build() {
  MenuWindow w = MenuWindow::build("DailyOfferPanel", "Daily offer", {960, 880}, "DailyOfferController.hide",
                                   MenuStyle::kPanelOrder);
  DailyOfferPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  p.coins = MenuWindow::coinCounter(w.row("Balance", 90), "Coins", {0.5f, 0.5f}, {0, 0});
  MenuWindow::label(w.row("Hint", 110), "Text", "A new pack leads every day. Each is yours once.", {0.5f, 0.5f},
                    {0, 0}, {820, 110}, MenuStyle::kSmallFont, MenuStyle::kInk);
  // The three cards take turns in one place.
  GameObject* slot = w.row("Offer", 260);
  // The amount here is only a caption. The coins paid are set in
  // DailyOfferController::serveRewardedAdvert, so the two have to be changed together. The action
  // name must likewise match the op that controller registers.
  OfferRow one = OfferRow::build(slot, "Offer1", "ui/icon_daily", "3,000 coins", "DailyOfferController.SubscribeOffer1",
                                 {w.bodyWidth, 260});
  OfferRow two = OfferRow::build(slot, "Offer2", "ui/icon_daily", "1,000 coins", "DailyOfferController.SubscribeOffer2",
                                 {w.bodyWidth, 260});
  p.offer1 = one.card;
  p.offer2 = two.card;
  p.offer1Progress = one.progress;
  p.offer2Progress = two.progress;
  p.offer1Button = one.button;
  p.offer2Button = two.button;
  p.comingSoon = node(slot, "OfferComingSoon", kTop, {0, 0}, {w.bodyWidth, 260});
  auto* bg = p.comingSoon->AddComponent<engine::Image>();
  bg->sprite = "ui/panel_small";
  bg->raycastTarget = false;
  MenuWindow::label(p.comingSoon, "Text", "All packs claimed!\nNew offers coming soon.", kCenter, {0, 0}, {760, 200},
                    MenuStyle::kBodyFont, MenuStyle::kInk);
  // All three start hidden because they overlap; the controller then activates the card that
  // applies.
  for (GameObject* g : {p.offer1, p.offer2, p.comingSoon}) g->SetActive(false);
  return p;
}

}  // namespace velmora
