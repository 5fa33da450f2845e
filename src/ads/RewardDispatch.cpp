#include "ads/RewardDispatch.h"

#include <array>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"

namespace velmora {
namespace {

constexpr std::array<std::string_view, kRewardRequesterCount> kNames = {
    "OnClickBlush", "OnClickBottom", "OnClickBracelet", "OnClickDress", "OnClickEarrings",
    "OnClickEyeBrows", "OnClickEyeLashes", "OnClickEyeShadow", "OnClickHair", "OnClickHeadAccessory", "OnClickLens",
    "OnClickLipstick", "OnClickNecklace", "OnClickNosePins", "OnClickPurse", "OnCLickScarves", "OnClickShoes", "OnClickTop",
    "DailyOffer", "PremiumOffer", "ShopOffer"};

struct Slot {
  engine::Weak<engine::Component> owner;
  std::function<void()> step;
  /// The run counter when the step was requested: a step asked for while a dispatch runs waits
  /// for the next advert, so one advert never serves a requester twice.
  uint64_t requestedBefore = 0;
};

struct Table {
  std::array<Slot, kRewardRequesterCount> slots;
  uint64_t runs = 0;
};

Table& table() {
  static Table t;
  return t;
}

int indexOf(RewardRequester who) {
  const int i = static_cast<int>(who);
  return i >= 0 && i < kRewardRequesterCount ? i : -1;
}

}  // namespace

std::string_view rewardRequesterName(RewardRequester who) {
  const int i = indexOf(who);
  return i < 0 ? std::string_view("unknown requester") : kNames[static_cast<size_t>(i)];
}

void RewardDispatch::request(RewardRequester who, engine::Component* owner, std::function<void()> step) {
  const int i = indexOf(who);
  if (i < 0) return;
  // Without a live owner nobody could tell when the step's captures die, so it is refused.
  if (!owner || !owner->alive() || !step) {
    engine::logWarning("reward request of ", rewardRequesterName(who), " ignored: it needs a live owner and a step");
    return;
  }
  Slot& s = table().slots[static_cast<size_t>(i)];
  s.owner = owner;
  s.step = std::move(step);
  s.requestedBefore = table().runs;
}

void RewardDispatch::cancel(RewardRequester who) {
  const int i = indexOf(who);
  if (i < 0) return;
  table().slots[static_cast<size_t>(i)] = Slot{};
}

bool RewardDispatch::pending(RewardRequester who) {
  const int i = indexOf(who);
  if (i < 0) return false;
  Slot& s = table().slots[static_cast<size_t>(i)];
  if (!s.step) return false;
  if (!s.owner) {
    s = Slot{};
    return false;
  }
  return true;
}

void RewardDispatch::run() {
  Table& t = table();
  const uint64_t thisRun = t.runs++;
  for (int i = 0; i < kRewardRequesterCount; ++i) {
    Slot& s = t.slots[static_cast<size_t>(i)];
    if (!s.step || s.requestedBefore > thisRun) continue;
    // Taken out before it runs: the step may request again, cancel or reset the table.
    Slot taken = std::exchange(s, Slot{});
    if (!taken.owner) continue;
    try {
      taken.step();
    } catch (const std::exception& e) {
      // One faulty requester must not cost the others their reward.
      engine::logError("reward step of ", kNames[static_cast<size_t>(i)], " failed: ", e.what());
    } catch (...) {
      engine::logError("reward step of ", kNames[static_cast<size_t>(i)], " failed");
    }
  }
}

void RewardDispatch::reset() {
  Table& t = table();
  for (Slot& s : t.slots) s = Slot{};
}

}  // namespace velmora
