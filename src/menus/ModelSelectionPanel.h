#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The model panel's handles: the large picture (one image per layer), the four model buttons
/// with their selection marks, and the done button.
struct ModelSelectionPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* picture = nullptr;
  std::array<engine::Button*, 4> modelButtons{};
  std::array<engine::GameObject*, 4> marks{};
  engine::Button* done = nullptr;
  engine::Button* close = nullptr;
  /// Builds the panel; each model's layers are given bottom to top.
  static ModelSelectionPanel build(const std::vector<std::vector<std::string>>& modelLayers);
};

}  // namespace velmora
