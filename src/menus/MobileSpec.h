#pragma once
#include "engine/Component.h"

namespace velmora {

/// The device check: a device with at most 1024 MB gets no banners and no interstitials.
class MobileSpec : public engine::Behaviour<MobileSpec> {
 public:
  void Awake() override;
};

}  // namespace velmora
