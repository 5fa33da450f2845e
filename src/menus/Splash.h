#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/assets/AssetCache.h"
#include "engine/ui/Text.h"

namespace engine {
class Slider;
}

namespace velmora {

class SceneMngmtController;

/// The loading screen: a bar that fills for about nine seconds while the ad manager gets
/// ready (and the raster workers make the main menu's big pictures), one interstitial offered
/// at the end, then the main menu. The bar's steps also read the level files, one a step.
class Splash : public engine::Behaviour<Splash> {
 public:
  engine::Weak<engine::Slider> Slider;
  engine::Weak<engine::Text> loadingAds;

  void Start() override;
  /// Gives back the splash's own pictures: the menu does not draw them, and the match asks for
  /// its loading screen's copies ahead.
  void OnDestroy() override;

  /// The main menu's big pictures the splash has rasterized ahead, in reference pixels.
  static std::vector<engine::SpriteRequest> menuOpeningSprites();

 private:
  engine::Routine Loading();
  void setBar(float v);
  void setBarMax(float v);
  engine::Weak<SceneMngmtController> sceneLoader_;
};

}  // namespace velmora
