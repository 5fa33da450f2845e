#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The premium offer's handles: the coin counter, the progress and the offer's button.
struct PremiumOfferPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* progress = nullptr;
  engine::Button* button = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel.
  static PremiumOfferPanel build();
};

}  // namespace velmora
