#pragma once
#include <functional>
#include <string_view>

#include "catalog/RewardRequester.h"
#include "engine/Component.h"

namespace velmora {

/// The requester's name as the code spells it (for log lines).
std::string_view rewardRequesterName(RewardRequester who);

/// The steps a completed rewarded advert pays out: one slot per requester, each owned by the
/// component that asked, served in requester order.
class RewardDispatch {
 public:
  /// Sets (or replaces) the one pending step of a requester, owned by `owner`.
  static void request(RewardRequester who, engine::Component* owner, std::function<void()> step);
  /// Drops a requester's pending step.
  static void cancel(RewardRequester who);
  /// True while the requester has a pending step whose owner is alive.
  static bool pending(RewardRequester who);
  /// Runs every pending step in requester order; each step is removed before it runs (one advert serves it once); a dead owner's step is skipped and dropped.
  static void run();
  /// Forgets every step (tests).
  static void reset();
};

}  // namespace velmora
