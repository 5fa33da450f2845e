/*
 * Plays an advert network from a script: events wait in one queue until pump() runs those that are
 * due. The base class turns loads, shows and closes into post() calls, while fills(), loadDelay()
 * and deliveries() shape the answers. A unit reaches its fill switch and load counter through its
 * tier, so setUnitTier() has to come before the loads that are to be counted. earn() and close()
 * act on the base's current session, and their events reach the game at a later pump.
 */
#include "platform/ScriptedAdNetwork.h"

#include <algorithm>
#include <chrono>

#include "platform/Log.h"

namespace platform {

const char* toString(AdTier tier) {
  switch (tier) {
    case AdTier::High:
      return "high";
    case AdTier::Medium:
      return "medium";
    case AdTier::Low:
      return "low";
  }
  // Reached just for a value outside the enum, such as a cast integer.
  return "high";
}

std::optional<AdTier> adTierFromString(std::string_view text) {
  for (AdTier tier : {AdTier::High, AdTier::Medium, AdTier::Low})
    if (text == toString(tier)) return tier;
  return std::nullopt;
}

// Cuts the adverts off while the queue and this class's overrides still exist; the base
// destructor's second call finds nothing left to cut.
ScriptedAdNetwork::~ScriptedAdNetwork() { shutdown(); }

double ScriptedAdNetwork::now() const {
  if (_timeSource) return _timeSource();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ScriptedAdNetwork::post(double delaySeconds, std::function<void()> task) {
  _queue.push_back({now() + delaySeconds, _order++, std::move(task)});
}

void ScriptedAdNetwork::pump() {
  // Only what is due when the pump starts runs now; events scheduled by handlers wait a frame,
  // as they would from a real network.
  const double t = now() + 1e-9;
  std::vector<Pending> due;
  // Events that stay are moved to the front in their old order. The 1e-9 in t absorbs rounding:
  // posted at 0.1 with delay 0.2, an event is due at 0.30000000000000004 and still runs when the
  // clock reads 0.3.
  auto split = std::stable_partition(_queue.begin(), _queue.end(),
                                     [t](const Pending& p) { return p.due > t; });
  std::move(split, _queue.end(), std::back_inserter(due));
  _queue.erase(split, _queue.end());
  // Equal due times are common with a game clock that stands still within a frame; the serial
  // number then keeps a reward ahead of the close posted after it.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Tasks run from the local list, so a handler may post() into _queue without disturbing this
  // loop.
  for (Pending& p : due) p.task();

  auto closing = std::move(_closeAfterPump);
  _closeAfterPump.clear();
  // After earn(), one pump delivers the reward and closes the session here; the closed event this
  // queues arrives with the next pump.
  for (auto& session : closing) session->close();
}

void ScriptedAdNetwork::setUnitTier(const std::string& unitId, AdKind kind, AdTier tier) {
  _tiers[{kind, unitId}] = tier;
}

std::optional<AdTier> ScriptedAdNetwork::tierOf(AdKind kind, const std::string& unitId) const {
  auto it = _tiers.find({kind, unitId});
  if (it == _tiers.end()) return std::nullopt;
  return it->second;
}

std::string ScriptedAdNetwork::tierName(AdKind kind, const std::string& unitId) const {
  auto tier = tierOf(kind, unitId);
  return tier ? toString(*tier) : "none";
}

bool ScriptedAdNetwork::fills(AdKind kind, const std::string& unitId) {
  auto tier = tierOf(kind, unitId);
  // A unit without a tier gets an advert, as does a tier whose fill was never set.
  if (!tier) return true;
  auto it = _fill.find({kind, *tier});
  return it == _fill.end() || it->second;
}

void ScriptedAdNetwork::loadRequested(AdKind kind, const std::string& unitId) {
  if (auto tier = tierOf(kind, unitId)) {
    ++_loads[{kind, *tier}];
  } else {
    logMessage(std::string("ads: scripted network: ") + toString(kind) + " unit \"" + unitId +
               "\" has no tier; its loads are not counted");
  }
}

int ScriptedAdNetwork::loads(AdKind kind, AdTier tier) const {
  auto it = _loads.find({kind, tier});
  return it == _loads.end() ? 0 : it->second;
}

std::optional<std::pair<std::string, std::int64_t>> ScriptedAdNetwork::paidValue() const {
  // A fixed, recognisable revenue so handlers of the paid event can be checked.
  return std::make_pair(std::string("USD"), std::int64_t{1000});
}

bool ScriptedAdNetwork::earn() {
  auto session = currentSession();
  if (!session) return false;
  if (session->kind() != AdKind::Rewarded) {
    session->close();
    return true;
  }
  session->earnReward();
  // A second earn() before the pump adds the session again, which is harmless: it grants and
  // closes just once.
  _closeAfterPump.push_back(session);
  return true;
}

bool ScriptedAdNetwork::close() {
  auto session = currentSession();
  if (!session) return false;
  session->close();
  return true;
}

bool ScriptedAdNetwork::earnAndCloseSameFrame() {
  auto session = currentSession();
  if (!session || session->kind() != AdKind::Rewarded) return false;
  // The reward must come first, because a closed session refuses it.
  session->earnReward();
  session->close();
  return true;
}

std::string ScriptedAdNetwork::showing() const {
  if (auto session = currentSession()) return toString(session->kind());
  return visibleBanners().empty() ? "none" : "banner";
}

std::string ScriptedAdNetwork::showingTier() const {
  auto session = currentSession();
  return session ? tierName(session->kind(), session->unitId()) : "none";
}

std::string ScriptedAdNetwork::bannerTier() const {
  auto banners = visibleBanners();
  return banners.empty() ? "none" : tierName(AdKind::Banner, banners.back().unitId);
}

}  // namespace platform
