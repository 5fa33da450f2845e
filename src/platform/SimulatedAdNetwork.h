#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

class SimulatedAdNetwork;

/// A full-screen advert on screen in a simulated network (interstitial, rewarded or app-open).
class FullScreenSession {
 public:
  /// The kind of advert on screen.
  AdKind kind() const { return _kind; }
  /// Its advert unit.
  const std::string& unitId() const { return _unitId; }
  /// Grants the reward once (rewarded adverts only, before closing).
  void earnReward();
  /// Takes the advert off the screen and reports it closed (dismissed for app-open), once.
  void close();
  /// True once the reward was granted.
  bool rewardEarned() const { return _earned; }
  /// True once closed.
  bool isClosed() const { return _closed; }

 private:
  friend class SimulatedAdNetwork;
  SimulatedAdNetwork* _network = nullptr;
  AdKind _kind = AdKind::Interstitial;
  std::string _unitId;
  std::function<void()> _onEarned;
  std::function<void()> _onClosed;
  bool _earned = false;
  bool _closed = false;
};

/// Shared core of the networks that serve their own adverts: advert objects, fill, load delay,
/// banner visibility and the one full-screen advert on screen. Subclasses decide when and on
/// which thread events are delivered and how adverts are presented.
class SimulatedAdNetwork : public AdNetwork {
 public:
  /// A banner that is loaded and not hidden.
  struct VisibleBanner {
    std::string unitId;
    AdPosition position = AdPosition::Bottom;
  };

  SimulatedAdNetwork();
  ~SimulatedAdNetwork() override;

  void initialize(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
  void loadAppOpen(const std::string& unitId, const AdRequest& request, AppOpenLoadCallback done) override;

  /// The full-screen advert on screen, or null.
  std::shared_ptr<FullScreenSession> currentSession() const;
  /// Banners on screen, the most recently shown last.
  std::vector<VisibleBanner> visibleBanners() const;

 protected:
  /// Runs task delaySeconds from now, on whatever thread the network delivers events on.
  virtual void post(double delaySeconds, std::function<void()> task) = 0;
  /// Whether a load request for this unit gets an advert.
  virtual bool fills(AdKind kind, const std::string& unitId) = 0;
  /// Seconds from a load request to its answer.
  virtual double loadDelay() const = 0;
  /// Told of every load request (before its answer is scheduled).
  virtual void loadRequested(AdKind, const std::string&) {}
  /// How many times each event is delivered (more than once only to test handlers).
  virtual int deliveries() const { return 1; }
  /// Revenue reported by an app-open impression, if any.
  virtual std::optional<std::pair<std::string, std::int64_t>> paidValue() const { return std::nullopt; }
  /// Told when a full-screen advert goes on screen (main thread).
  virtual void sessionStarted(FullScreenSession&) {}
  /// Cuts every advert object off from the network; derived destructors call it first.
  void shutdown();

 private:
  friend class FullScreenSession;
  struct Link;
  class Banner;
  class Interstitial;
  class Rewarded;
  class AppOpen;

  void deliver(double delaySeconds, std::function<void()> event);
  void requestLoad(AdKind kind, const std::string& unitId, std::function<void(bool filled)> answer);
  std::shared_ptr<FullScreenSession> startSession(AdKind kind, const std::string& unitId,
                                                  std::function<void()> onEarned,
                                                  std::function<void()> onClosed);
  void endSession(const FullScreenSession* session);

  std::shared_ptr<Link> _link;
  mutable std::mutex _mutex;
  std::vector<std::weak_ptr<Banner>> _banners;
  std::shared_ptr<FullScreenSession> _session;
  std::atomic<std::uint64_t> _showCounter{0};
};

}  // namespace platform
