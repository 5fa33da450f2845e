#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The item buy panel's handles. Its first four children are, in order, the advert button, the
/// coin button, the close button and the advert caption, the layout the item handlers rely on;
/// the handlers install the buttons' listeners themselves when the panel opens.
struct BuyPanelHandles {
  engine::Weak<engine::GameObject> buyPanel;
  engine::Weak<engine::Button> adsButton;
  engine::Weak<engine::Button> coinsButton;
  engine::Weak<engine::Button> closeButton;
  /// "Use forever" / "Use for 24 hours", under the advert button.
  engine::Weak<engine::Text> textAds;
  /// The price on the coin button (the match controller's BuyPanelCoinsText).
  engine::Weak<engine::Text> textCoins;
  /// The notice shown when the balance is short of the price.
  engine::Weak<engine::GameObject> notEnoughCoinsBuyPanel;
  KIT_HANDLES(buyPanel, adsButton, coinsButton, closeButton, textAds, textCoins, notEnoughCoinsBuyPanel)
};

/// Builds the buy panel over the bottom of `parent` (the item list's place), hidden.
BuyPanelHandles buildBuyPanel(engine::GameObject* parent);

}  // namespace velmora
