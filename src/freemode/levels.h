#pragma once
#include <vector>

#include "engine/Component.h"
#include "freemode/LevelsModel.h"

namespace velmora::freemode {

/// Picks the level asset of the selected free-mode level and prepares it when the game starts.
class levels : public engine::Behaviour<levels> {
 public:
  std::vector<engine::Weak<LevelsModel>> level;
  int currentLevel = 0;

  /// The position of the level to play for a stored "selectedlevel".
  static int pick(int selected, int available);

  void Start() override;
};

}  // namespace velmora::freemode
