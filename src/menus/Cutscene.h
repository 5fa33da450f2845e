#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace velmora {

/// One authored cut-scene record.
struct Cutscene {
  int checkpoint = 0;
  float waittime = 0.0f;
  engine::Weak<engine::GameObject> cutscene;
};

}  // namespace velmora
