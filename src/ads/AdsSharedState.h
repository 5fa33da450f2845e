#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora {

/// The flags the ad network's handlers touch. The handlers may run on the network's own thread,
/// so the flags are atomics and live apart from the component: a late event after the manager
/// is gone finds its flags, not freed memory.
struct AdsSharedState {
  std::atomic<bool> smallBanner[3] = {true, true, true};
  /// Whether the tier's current banner object holds a loaded advert (it can be shown again).
  std::atomic<bool> bannerLoaded[3] = {false, false, false};
  std::atomic<bool> interstitialAvailable[3] = {true, true, true};
  std::atomic<bool> complete{false};
  std::atomic<bool> skip{false};
  /// A shown rewarded advert may earn once: a network that reports the reward twice pays once.
  std::atomic<bool> rewardArmed{false};
  std::mutex inboxMutex;
  /// App-open events, handed over to the frame loop.
  std::vector<std::function<void()>> inbox;
  void post(std::function<void()> fn) {
    std::lock_guard lock(inboxMutex);
    inbox.push_back(std::move(fn));
  }
};

}  // namespace velmora
