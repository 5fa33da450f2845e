#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace engine {
class Slider;
}

namespace velmora {

class SceneMngmtController;

/// The loading screen: a bar that fills for about nine seconds while the ad manager gets
/// ready, one interstitial offered at the end, then the main menu.
class Splash : public engine::Behaviour<Splash> {
 public:
  engine::Weak<engine::Slider> Slider;
  engine::Weak<engine::Text> loadingAds;

  void Start() override;

 private:
  engine::Routine Loading();
  void setBar(float v);
  void setBarMax(float v);
  engine::Weak<SceneMngmtController> sceneLoader_;
};

}  // namespace velmora
