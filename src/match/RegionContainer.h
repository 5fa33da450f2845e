#pragma once
#include <string>

#include "engine/Object.h"
#include "match/LevelManager.h"

namespace velmora {

/// A named region and its level manager.
struct RegionContainer {
  std::string Name;
  engine::Weak<LevelManager> _LevelManager;
};

}  // namespace velmora
