#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"
#include "scenes/kit/Layout.h"

namespace velmora {

/// The item buy panel: its first four children are, in this order, the advert button, the coin
/// button, the close button and the caption under the advert button (the handlers reach them by
/// position); the price, the title and the not-enough-coins notice follow.
struct ItemBuyPanelHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Button> adsButton;
  engine::Weak<engine::Button> coinsButton;
  engine::Weak<engine::Button> closeButton;
  engine::Weak<engine::Text> caption;
  engine::Weak<engine::Text> price;
  engine::Weak<engine::GameObject> notEnoughCoins;
  KIT_HANDLES(root, adsButton, coinsButton, closeButton, caption, price, notEnoughCoins)

  /// Builds the panel, hidden, under parent at a placement.
  static ItemBuyPanelHandles build(engine::GameObject* parent, const kit::Place& where);
};

}  // namespace velmora
