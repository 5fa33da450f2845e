#pragma once
#include <functional>

#include "engine/Component.h"

namespace velmora {

/// Who may ask for a rewarded advert, in the order a completed advert serves them.
enum class RewardRequester {
  OnClickBlush, OnClickBottom, OnClickBracelet, OnClickDress, OnClickEarrings,
  OnClickEyeBrows, OnClickEyeLashes, OnClickEyeShadow, OnClickHair, OnClickHeadAccessory, OnClickLens,
  OnClickLipstick, OnClickNecklace, OnClickNosePins, OnClickPurse, OnCLickScarves, OnClickShoes, OnClickTop,
  DailyOffer, PremiumOffer, ShopOffer
};

/// The pending reward steps of the requesters of rewarded adverts, one per requester, each owned
/// by a component so a step whose owner has gone is never run.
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
