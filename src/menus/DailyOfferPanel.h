#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The daily offer's handles: the coin counter, the two packs and the coming-soon card.
struct DailyOfferPanel : MenuWindowHandles {
  engine::Weak<engine::Text> coins;
  engine::Weak<engine::GameObject> offer1;
  engine::Weak<engine::GameObject> offer2;
  engine::Weak<engine::GameObject> comingSoon;
  engine::Weak<engine::Text> offer1Progress;
  engine::Weak<engine::Text> offer2Progress;
  engine::Weak<engine::Button> offer1Button;
  engine::Weak<engine::Button> offer2Button;
  KIT_HANDLES(root, container, coins, offer1, offer2, comingSoon, offer1Progress, offer2Progress, offer1Button, offer2Button, close)
  /// Builds the panel; the three cards share one place and start hidden.
  static DailyOfferPanel build();
};

}  // namespace velmora
