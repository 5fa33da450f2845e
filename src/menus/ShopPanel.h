#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The shop's handles: the coin counter and, per coin pack, its progress text and button.
struct ShopPanel : MenuWindowHandles {
  engine::Weak<engine::Text> coins;
  std::vector<engine::Weak<engine::Text>> progress;
  std::vector<engine::Weak<engine::Button>> buttons;
  KIT_HANDLES(root, container, coins, progress, buttons, close)
  /// Builds the shop with its four packs.
  static ShopPanel build();
};

}  // namespace velmora
