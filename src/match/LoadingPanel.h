#pragma once
#include "engine/GameObject.h"

namespace velmora {

/// The full-screen loading panel shown while the match leaves for another scene.
struct LoadingPanel {
  engine::GameObject* panel = nullptr;
  /// Builds it under parent, hidden; it swallows every tap while shown.
  static LoadingPanel build(engine::GameObject* parent);
};

}  // namespace velmora
