#pragma once
#include <vector>

#include "engine/Component.h"
#include "match/Objective.h"

namespace velmora {

/// Holds authored objective records; nothing reads them.
class ObjectiveController : public engine::Behaviour<ObjectiveController> {
 public:
  std::vector<Objective> Objectives;
};

}  // namespace velmora
