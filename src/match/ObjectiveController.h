#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace velmora {

/// One authored objective record: a checkpoint, a wait and the object it concerns.
struct Objective {
  int32_t checkpoint = 0;
  float waittime = 0.0f;
  engine::Weak<engine::GameObject> objective;
};

/// Holds authored objective records; nothing reads them.
class ObjectiveController : public engine::Behaviour<ObjectiveController> {
 public:
  std::vector<Objective> Objectives;
};

}  // namespace velmora
