/*
 * Builds the shop window: the balance, a hint and four offer rows, whose texts and buttons are
 * returned in pack order.
 */
#include "menus/ShopPanel.h"

#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "menus/OfferRow.h"
#include "scenes/kit/Style.h"

namespace velmora {

ShopPanel ShopPanel::build() {
  auto [w, p] = MenuWindow::open<ShopPanel>("ShopPanel", "Shop", {1000, 1440});
  p.coins = w.balanceRow();
  w.textRow("Hint", 60, "Watch adverts, earn coin packs", kit::style().font.small);
  struct Pack {
    const char* name;
    const char* reward;
  };
  const Pack packs[] = {{"Pack5000", "5,000 coins"},
                        {"Pack15000", "15,000 coins"},
                        {"Pack25000", "25,000 coins"},
                        {"Pack40000", "40,000 coins"}};
  for (size_t i = 0; i < 4; ++i) {
    // Each pack's picture holds more coins the more the pack gives.
    OfferRow r = OfferRow::build(w.body, packs[i].name, "ui/icon_pack_" + std::to_string(i + 1), packs[i].reward,
                                 {w.bodyWidth, 210});
    // Both lists grow together, so entry i of each belongs to pack i. ShopController::bind()
    // relies on this order, the smallest pack first.
    p.progress.push_back(r.progress);
    p.buttons.push_back(r.button);
  }
  return p;
}

}  // namespace velmora
