#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SimulatedAdNetwork.h"

namespace platform {

/// The three advert units of each kind, best paying first.
enum class AdTier { High, Medium, Low };

/// "high", "medium" or "low".
const char* toString(AdTier tier);
/// The tier named by toString's words; none for anything else.
std::optional<AdTier> adTierFromString(std::string_view text);

/// Ad network test double, driven by tests and the automation console.
///
/// Units are mapped to (kind, tier); fill is set per kind and tier (filled by default). A load is
/// answered loadDelay seconds of the time source after the request, and every event is delivered
/// on the thread that calls pump(), once a frame. Full-screen adverts stay on screen until earn()
/// or close(). Single-threaded.
class ScriptedAdNetwork : public SimulatedAdNetwork {
 public:
  ScriptedAdNetwork() = default;
  ~ScriptedAdNetwork() override;

  /// Delivers every event that is due by the time source, in the order they were scheduled.
  void pump() override;

  /// Sets the game clock loads are timed against (seconds); a steady real clock by default.
  void setTimeSource(std::function<double()> secondsNow) { _timeSource = std::move(secondsNow); }
  /// Declares that unitId is the given kind's unit of the given tier.
  void setUnitTier(const std::string& unitId, AdKind kind, AdTier tier);
  /// Whether loads of this kind and tier get an advert (true by default).
  void setFill(AdKind kind, AdTier tier, bool fill) { _fill[{kind, tier}] = fill; }
  /// Seconds from a load request to its answer (0.5 by default).
  void setLoadDelay(double seconds) { _loadDelay = seconds; }
  /// Delivers every event twice, to check that handlers cope with a repeating network.
  void setAnswerTwice(bool twice) { _answerTwice = twice; }

  /// The rewarded advert on screen grants its reward, and closes one pump later; an interstitial
  /// or app-open advert just closes. False when no full-screen advert is on screen.
  bool earn();
  /// Closes the full-screen advert on screen without a reward; false when there is none.
  bool close();
  /// Grants the reward and closes, both delivered in the same pump; false without a rewarded advert.
  bool earnAndCloseSameFrame();

  /// What is on screen: "none", "banner", "interstitial", "rewarded" or "appopen" (full screen first).
  std::string showing() const;
  /// Tier of the full-screen advert on screen, or "none".
  std::string showingTier() const;
  /// Tier of the most recently shown visible banner, or "none".
  std::string bannerTier() const;
  /// How many loads were requested for this kind and tier.
  int loads(AdKind kind, AdTier tier) const;
  /// Events scheduled and not yet delivered.
  std::size_t pendingEvents() const { return _queue.size(); }

 protected:
  void post(double delaySeconds, std::function<void()> task) override;
  bool fills(AdKind kind, const std::string& unitId) override;
  double loadDelay() const override { return _loadDelay; }
  void loadRequested(AdKind kind, const std::string& unitId) override;
  int deliveries() const override { return _answerTwice ? 2 : 1; }
  std::optional<std::pair<std::string, std::int64_t>> paidValue() const override;

 private:
  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> task;
  };

  double now() const;
  std::optional<AdTier> tierOf(AdKind kind, const std::string& unitId) const;
  std::string tierName(AdKind kind, const std::string& unitId) const;

  std::function<double()> _timeSource;
  std::map<std::pair<AdKind, std::string>, AdTier> _tiers;
  std::map<std::pair<AdKind, AdTier>, bool> _fill;
  std::map<std::pair<AdKind, AdTier>, int> _loads;
  double _loadDelay = 0.5;
  bool _answerTwice = false;
  std::vector<Pending> _queue;
  std::uint64_t _order = 0;
  // Sessions whose reward was granted by earn(): they close at the end of the next pump.
  std::vector<std::shared_ptr<FullScreenSession>> _closeAfterPump;
};

}  // namespace platform
