#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The daily offer's handles: the coin counter, the two packs and the coming-soon card.
struct DailyOfferPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Text* coins = nullptr;
  engine::GameObject* offer1 = nullptr;
  engine::GameObject* offer2 = nullptr;
  engine::GameObject* comingSoon = nullptr;
  engine::Text* offer1Progress = nullptr;
  engine::Text* offer2Progress = nullptr;
  engine::Button* offer1Button = nullptr;
  engine::Button* offer2Button = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel; the three cards share one place and start hidden.
  static DailyOfferPanel build();
};

}  // namespace velmora
