#include "freemode/FreeRewards.h"

#include "ads/AdsController.h"

namespace velmora::freemode {

void FreeRewards::request(RewardRequester who, engine::Component* owner, std::function<void()> step) {
  // The slots the free mode asks through; the versus wardrobe is not in this build.
  for (RewardRequester slot : {RewardRequester::OnClickShoes, RewardRequester::OnClickPurse,
                               RewardRequester::OnClickDress, RewardRequester::OnClickTop,
                               RewardRequester::OnClickBottom, RewardRequester::OnClickNecklace,
                               RewardRequester::OnClickEarrings})
    RewardDispatch::cancel(slot);
  RewardDispatch::request(who, owner, std::move(step));
  if (AdsController* ads = AdsController::Instance()) ads->ShowRewarded();
}

}  // namespace velmora::freemode
