#pragma once
#include "engine/Component.h"

namespace velmora {

/// The main menu's forwarder: shows the banner when its scene starts.
class MenuAdsContoller : public engine::Behaviour<MenuAdsContoller> {
 public:
  void showbanner();
  void showInterstitial();
  void Start() override;
};

}  // namespace velmora
