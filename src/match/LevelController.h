#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "match/Module.h"

namespace velmora {

/// Holds an authored level layout: the player's and enemies' positions and its modules.
class LevelController : public engine::Behaviour<LevelController> {
 public:
  engine::Weak<engine::GameObject> playerPosition;
  std::vector<engine::Weak<engine::GameObject>> enemyPosition;
  std::vector<Module> Modules;
};

}  // namespace velmora
