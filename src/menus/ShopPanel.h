#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The shop's handles: the coin counter and, per coin pack, its progress text and button.
struct ShopPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Text> coins;
  std::vector<engine::Weak<engine::Text>> progress;
  std::vector<engine::Weak<engine::Button>> buttons;
  engine::Weak<engine::Button> close;
  KIT_HANDLES(root, container, coins, progress, buttons, close)
  /// Builds the shop with its four packs.
  static ShopPanel build();
};

}  // namespace velmora
