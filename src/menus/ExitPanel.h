#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The exit panel's handles.
struct ExitPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Button* quit = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel: a question, Quit and Stay.
  static ExitPanel build();
};

}  // namespace velmora
