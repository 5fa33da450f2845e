#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The level rewards panel's handles: the picture slots, two particle effects and the close button.
struct RewardsHandles {
  engine::Weak<engine::GameObject> RewardsPanel;
  std::vector<engine::Weak<engine::Image>> levelsReward;
  engine::Weak<engine::GameObject> particlesEffect1W;
  engine::Weak<engine::GameObject> particlesEffect2W;
  engine::Weak<engine::Button> closeButton;
  KIT_HANDLES(RewardsPanel, levelsReward, particlesEffect1W, particlesEffect2W, closeButton)
};

/// Builds the rewards panel on the match canvas with `slots` picture slots, hidden; its close
/// button runs LevelesRewards.hideRewardsPanel.
RewardsHandles buildRewardsPanel(engine::GameObject* screen, int slots);

}  // namespace velmora
