#pragma once
#include "engine/Component.h"
#include "engine/ui/Button.h"

namespace velmora::freemode {

/// The stage-clear panel's buttons: the next level, or home.
class stageClear : public engine::Behaviour<stageClear> {
 public:
  engine::Weak<engine::Button> nextBtn, homeBtn;
  void claimReward();
  void goHome();
};

}  // namespace velmora::freemode
