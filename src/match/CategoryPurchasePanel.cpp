/*
 * Builds two hidden panels on the given screen, one to confirm a category's purchase and one to
 * refuse it for want of coins, and returns weak handles to the parts that change or are tapped.
 * Buttons carry their actions as "GameController.…" strings, so those names must match the
 * operations the controller registers. GameController::bind stores the roots and the two changing
 * texts, and CategoryPurchase::offer fills and shows them.
 */
#include "match/CategoryPurchasePanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

CategoryPurchaseHandles buildCategoryPurchasePanel(engine::GameObject* screen) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  CategoryPurchaseHandles h;

  PanelHandles buy = panel(screen, "purchaseCategoryPanel",
                           {.title = "New category", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall,
                            .close = {"GameController.closePurchaseCategoryPanel"}, .hidden = true});
  h.purchaseCategoryPanel = buy.root;
  h.closeButton = buy.close;
  engine::LayoutGroup* body = bodyColumn(buy, "Lines", s.gap.normal);
  label(body->gameObject(), "Text", Place::sized(m.size.textBlock), "Unlock it for good, in every level", s.font.body,
        m.color.ink);
  engine::LayoutGroup* price = row(body->gameObject(), "Price", Place::sized({m.size.panelRow, m.size.figure.y}),
                                   {.spacing = s.gap.normal, .main = engine::LayoutGroup::Align::Center});
  picture(price->gameObject(), "Coin", Place::sized(m.size.rewardCoin), s.sprite.coin);
  // The "0" is a placeholder: CategoryPurchase::offer writes the category's price here before it
  // shows the panel.
  h.purchaseCoinsText = label(price->gameObject(), "purchaseCoinsText", Place::sized(m.size.figure), "0",
                              m.size.rewardFont, m.color.ink);
  h.buyButton = labelButton(body->gameObject(), "BuyButton", Place::sized(s.size.button), "Unlock",
                            {"GameController.UnlockCategory"}, s.sprite.buttonGreen)
                    .button;

  PanelHandles poor = panel(screen, "NotEnoughCoinsPanel",
                            {.title = "More coins", .size = s.size.panelSmall, .sprite = s.sprite.panelSmall,
                             .close = {"GameController.closeNotEnoughCoinsPanel"}, .hidden = true});
  h.NotEnoughCoinsPanel = poor.root;
  engine::LayoutGroup* lines = bodyColumn(poor, "Lines", s.gap.loose);
  h.notEnoughCoinsText = label(lines->gameObject(), "Text", Place::sized(m.size.messageBlock),
                               "Not enough coins. Win matches to earn more coins", s.font.body, m.color.ink);
  // OK and the panel's own close button run the same operation, so either way out also releases
  // the refused category's tab.
  h.closeNotEnoughCoinsButton = labelButton(lines->gameObject(), "OkButton", Place::sized(s.size.button), "OK",
                                            {"GameController.closeNotEnoughCoinsPanel"})
                                    .button;
  return h;
}

}  // namespace velmora
