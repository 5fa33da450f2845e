#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora::freemode {

/// The parts of the level grid: one button (background image), lock and button per level, the
/// coin figure, the loading panel and the toast.
struct LevelGridHandles {
  engine::Weak<engine::GameObject> root;
  std::vector<engine::Weak<engine::Button>> buttons;
  std::vector<engine::Weak<engine::Image>> backgrounds;
  std::vector<engine::Weak<engine::GameObject>> locks;
  engine::Weak<engine::Text> coins;
  engine::Weak<engine::GameObject> loadingPanel;
  engine::Weak<engine::GameObject> toast;
  KIT_HANDLES(root, buttons, backgrounds, locks, coins, loadingPanel, toast)
};

/// Builds the grid of twenty levels as a hidden panel; the loading panel and the toast are the
/// menu's own, handed in.
LevelGridHandles buildLevelGridPanel(engine::GameObject* canvas, engine::GameObject* loadingPanel,
                                     engine::GameObject* toast);

}  // namespace velmora::freemode
