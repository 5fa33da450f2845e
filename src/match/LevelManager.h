#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "match/LevelController.h"

namespace velmora {

/// Holds authored level controllers; nothing reads them.
class LevelManager : public engine::Behaviour<LevelManager> {
 public:
  std::vector<engine::Weak<LevelController>> LevelControllers;
};

}  // namespace velmora
