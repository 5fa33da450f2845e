#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"
#include "menus/MenuWindowHandles.h"

namespace velmora {

/// The model panel's handles: the large picture (one image per layer), the four model buttons
/// with their selection marks, and the done button.
struct ModelSelectionPanel : MenuWindowHandles {
  engine::Weak<engine::GameObject> picture;
  std::vector<engine::Weak<engine::Button>> modelButtons;
  std::vector<engine::Weak<engine::GameObject>> marks;
  engine::Weak<engine::Button> done;
  KIT_HANDLES(root, container, picture, modelButtons, marks, done, close)
  /// Builds the panel; each model's layers are given bottom to top.
  static ModelSelectionPanel build(const std::vector<std::vector<std::string>>& modelLayers);
};

}  // namespace velmora
