#pragma once
#include <functional>

#include "ads/RewardDispatch.h"
#include "engine/Component.h"

namespace velmora::freemode {

/// The free mode's rewarded-advert requests. One advert serves the last request only: a new
/// request drops the free mode's other pending steps, then asks the ad manager for an advert.
class FreeRewards {
 public:
  /// Sets `step` as the reward of the next watched advert (owned by `owner`) and shows one.
  static void request(RewardRequester who, engine::Component* owner, std::function<void()> step);
};

}  // namespace velmora::freemode
