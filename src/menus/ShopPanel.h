#pragma once
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The shop's handles: the coin counter and, per coin pack, its progress text and button.
struct ShopPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Text* coins = nullptr;
  std::array<engine::Text*, 4> progress{};
  std::array<engine::Button*, 4> buttons{};
  engine::Button* close = nullptr;
  /// Builds the shop with its four packs.
  static ShopPanel build();
};

}  // namespace velmora
