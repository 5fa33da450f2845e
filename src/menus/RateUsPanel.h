#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The rate-us panel's handles.
struct RateUsPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Button* rate = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel: a question, Rate now and Later.
  static RateUsPanel build();
};

}  // namespace velmora
