#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The premium offer's handles: the coin counter, the progress and the offer's button.
struct PremiumOfferPanel : MenuWindowHandles {
  engine::Weak<engine::Text> coins;
  engine::Weak<engine::Text> progress;
  engine::Weak<engine::Button> button;
  KIT_HANDLES(root, container, coins, progress, button, close)
  /// Builds the panel.
  static PremiumOfferPanel build();
};

}  // namespace velmora
