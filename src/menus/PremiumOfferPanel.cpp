/*
 * Builds the premium offer's window row by row and returns weak handles to its parts. The close
 * and watch buttons name their handlers as text, matching the hide and premiumOffer operations
 * that PremiumOfferController registers, so a rename has to be made in both places.
 */
#include "menus/PremiumOfferPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

PremiumOfferPanel PremiumOfferPanel::build() {
  MenuWindow w = MenuWindow::build("PremiumOfferPanel", "Premium", {960, 1300}, "PremiumOfferController.hide",
                                   MenuStyle::kPanelOrder);
  PremiumOfferPanel p;
  p.root = w.root;
  p.container = w.container;
  p.close = w.close;
  p.coins = MenuWindow::coinCounter(w.row("Balance", 90), "Coins", {0.5f, 0.5f}, {0, 0});
  image(w.row("Badge", 260), "Icon", "ui/icon_premium", {0.5f, 0.5f}, {0, 0}, {250, 250});
  MenuWindow::label(w.row("Text", 220), "Text", "Every item unlocked and no banner or break adverts for 7 days of play.",
                    {0.5f, 0.5f}, {0, 0}, {800, 210}, MenuStyle::kBodyFont, MenuStyle::kInk);
  // The text is a first value only; settingText overwrites it with the stored counter and the
  // controller's target.
  p.progress = MenuWindow::label(w.row("Progress", 80), "Text", "0/10", {0.5f, 0.5f}, {0, 0}, {400, 80},
                                 MenuStyle::kTitleFont, MenuStyle::kAccent);
  p.button = MenuWindow::pillButton(w.row("Watch", MenuStyle::kButtonHeight), "SubscriptionButton", "Watch advert",
                                    "ui/btn_pill_pink", {0.5f, 0.5f}, {0, 0}, MenuStyle::kWideButton,
                                    "PremiumOfferController.premiumOffer");
  return p;
}

}  // namespace velmora
