#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The preview of the look: a back button to dressing and the submit button.
struct PreviewPanel {
  engine::GameObject* panel = nullptr;
  engine::Button* backButton = nullptr;
  engine::Button* submitButton = nullptr;

  /// Builds the panel under parent, hidden; its buttons run the match controller's operations.
  static PreviewPanel build(engine::GameObject* parent);
};

}  // namespace velmora
