#pragma once
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace velmora {

/// One authored objective record: a checkpoint, a wait and the object it concerns.
struct Objective {
  int32_t checkpoint = 0;
  float waittime = 0.0f;
  engine::Weak<engine::GameObject> objective;
};

}  // namespace velmora
