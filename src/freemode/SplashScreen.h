#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"

namespace velmora::freemode {

/// The free mode's splash: a short loading bar, then the scene at a build position.
class SplashScreen : public engine::Behaviour<SplashScreen> {
 public:
  engine::Weak<engine::Slider> Slider;
  float MaxTime = 0.75f;
  /// The build position loaded when the bar is full.
  int targetScene = 1;

  void Start() override;

  /// Fills `bar` in steps of 0.1 seconds over `maxTime`; once the count passes `limit`, loads
  /// the scene at build position `position`.
  static engine::Routine loadingRoutine(engine::Weak<engine::Slider> bar, float maxTime, float limit, int position);
};

}  // namespace velmora::freemode
