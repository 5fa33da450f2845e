#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace velmora {

/// The profile panel's handles: the name and age fields and the confirm button.
struct ProfilePanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::InputField* name = nullptr;
  engine::InputField* age = nullptr;
  engine::Button* confirm = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel.
  static ProfilePanel build();
};

}  // namespace velmora
