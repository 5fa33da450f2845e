#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"

namespace velmora {

/// A scene's forwarder to the ad manager that first checks that the device is online.
class GameAdsController : public engine::Behaviour<GameAdsController> {
 public:
  static inline engine::ClassInstance<GameAdsController> instance;
  void showbanner();
  void hideBanner();
  void showInterstitial();
  void showRewarded();
  void Awake() override;
};

}  // namespace velmora
