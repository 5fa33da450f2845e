#pragma once

namespace velmora {

/// Who may ask for a rewarded advert, in the order a completed advert serves them.
enum class RewardRequester {
  OnClickBlush, OnClickBottom, OnClickBracelet, OnClickDress, OnClickEarrings,
  OnClickEyeBrows, OnClickEyeLashes, OnClickEyeShadow, OnClickHair, OnClickHeadAccessory, OnClickLens,
  OnClickLipstick, OnClickNecklace, OnClickNosePins, OnClickPurse, OnCLickScarves, OnClickShoes, OnClickTop,
  DailyOffer, PremiumOffer, ShopOffer
};

/// Number of requesters (one slot each).
inline constexpr int kRewardRequesterCount = static_cast<int>(RewardRequester::ShopOffer) + 1;

}  // namespace velmora
