#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The level rewards panel's handles: the picture slots and two particle effects (its close and
/// continue buttons carry their own actions).
struct RewardsHandles {
  engine::Weak<engine::GameObject> RewardsPanel;
  std::vector<engine::Weak<engine::Image>> levelsReward;
  engine::Weak<engine::GameObject> particlesEffect1W;
  engine::Weak<engine::GameObject> particlesEffect2W;
  KIT_HANDLES(RewardsPanel, levelsReward, particlesEffect1W, particlesEffect2W)
};

/// Builds the rewards panel on the match canvas with `slots` picture slots, hidden; its close
/// button runs LevelesRewards.hideRewardsPanel.
RewardsHandles buildRewardsPanel(engine::GameObject* screen, int slots);

}  // namespace velmora
