#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The category purchase panel and its not-enough-coins panel: the price of the closed
/// category, the buy and close buttons, and the notice with its own close button.
struct CategoryPurchaseHandles {
  engine::Weak<engine::GameObject> purchaseCategoryPanel;
  engine::Weak<engine::Text> purchaseCoinsText;
  engine::Weak<engine::Button> buyButton;
  engine::Weak<engine::Button> closeButton;
  engine::Weak<engine::GameObject> NotEnoughCoinsPanel;
  /// The refusal's line: what the category costs and what the player has.
  engine::Weak<engine::Text> notEnoughCoinsText;
  engine::Weak<engine::Button> closeNotEnoughCoinsButton;
  KIT_HANDLES(purchaseCategoryPanel, purchaseCoinsText, buyButton, closeButton, NotEnoughCoinsPanel,
              notEnoughCoinsText, closeNotEnoughCoinsButton)
};

/// Builds both panels on the match canvas, hidden; their buttons run the match controller's
/// UnlockCategory, closePurchaseCategoryPanel and closeNotEnoughCoinsPanel.
CategoryPurchaseHandles buildCategoryPurchasePanel(engine::GameObject* screen);

}  // namespace velmora
