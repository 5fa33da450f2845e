#pragma once
#include <vector>

#include "engine/Component.h"
#include "match/ModeContainer.h"
#include "match/RegionContainer.h"

namespace velmora {

/// Holds the authored mode and region containers and can name them by position.
class ModeController : public engine::Behaviour<ModeController> {
 public:
  std::vector<ModeContainer> ModeContainers;
  std::vector<RegionContainer> RegionControllers;

  /// Names mode container k (from 1) "Mode k".
  void SetModeName();
  /// Names region container k (from 1) "Region k".
  void SetRegionName();
};

}  // namespace velmora
