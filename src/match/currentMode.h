#pragma once
#include <string>

#include "engine/Component.h"

namespace velmora {

/// Stores its authored character label under "currentCharacter" when its scene starts.
class currentMode : public engine::Behaviour<currentMode> {
 public:
  std::string currentCharacter;
  void Start() override;
};

}  // namespace velmora
