#include "ads/RewardDispatch.h"

#include <array>

#include "ads/AdsController.h"
#include "engine/Object.h"

namespace velmora {
namespace {

struct Pending {
  engine::Weak<engine::Component> owner;
  std::function<void()> step;
};

constexpr size_t kRequesters = static_cast<size_t>(RewardRequester::ShopOffer) + 1;

std::array<Pending, kRequesters>& table() {
  static std::array<Pending, kRequesters> steps;
  return steps;
}

Pending& slot(RewardRequester who) { return table()[static_cast<size_t>(who)]; }

// The ad manager's completion runs its step list; the dispatch is one step of it.
[[maybe_unused]] const bool hooked = (AdsController::rewardDispatchSteps.push_back([] { RewardDispatch::run(); }), true);

}  // namespace

void RewardDispatch::request(RewardRequester who, engine::Component* owner, std::function<void()> step) {
  slot(who) = Pending{engine::Weak<engine::Component>(owner), std::move(step)};
}

void RewardDispatch::cancel(RewardRequester who) { slot(who) = Pending{}; }

bool RewardDispatch::pending(RewardRequester who) {
  const Pending& p = slot(who);
  return p.step && p.owner.get() != nullptr;
}

void RewardDispatch::run() {
  for (Pending& p : table()) {
    if (!p.step) continue;
    // Taken out before it runs: a step that asks again sets a fresh one for the next advert.
    Pending taken = std::move(p);
    p = Pending{};
    if (taken.owner.get()) taken.step();
  }
}

void RewardDispatch::reset() {
  for (Pending& p : table()) p = Pending{};
}

}  // namespace velmora
