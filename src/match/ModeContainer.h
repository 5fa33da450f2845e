#pragma once
#include <string>

#include "engine/Object.h"
#include "match/LevelManager.h"

namespace velmora {

/// A named mode and its level manager.
struct ModeContainer {
  std::string Name;
  engine::Weak<LevelManager> _LevelManager;
};

}  // namespace velmora
