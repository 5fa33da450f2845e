#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// Holds the all-unlocked flag: while set, every lockable item and category counts as owned.
class CheckIfTestBuild : public engine::Behaviour<CheckIfTestBuild> {
 public:
  static inline engine::RunWideInstance<CheckIfTestBuild> _instance;
  /// The run's flag holder (registered, else found in the loaded scenes).
  static CheckIfTestBuild* instance() { return _instance.get(); }
  bool testBuild = false;
  void Awake() override;
};

}  // namespace velmora
