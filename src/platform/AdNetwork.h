#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where a banner sits on the screen.
enum class AdPosition { TopLeft, TopRight, Top, BottomLeft, BottomRight, Bottom };

/// The four kinds of advert.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

/// "banner", "interstitial", "rewarded" or "appopen".
const char* toString(AdKind kind);
/// The kind named by toString's words; none for anything else.
std::optional<AdKind> adKindFromString(std::string_view text);

/// A plain advert request: no targeting, no extras.
struct AdRequest {};

// Threading of every advert object below: callbacks may run on a thread of the network's own
// (the house network's worker) or, for networks that deliver on the frame loop, inside
// AdNetwork::pump(). Handlers should only set flags or store an object. Set the callbacks before
// calling load() or show(): each request takes a copy of them, so later changes apply to later
// requests. load() may be called from any thread (an event handler may start a new load); show(),
// hide() and destroy() belong to the main thread.

/// A 320 x 50 banner strip for one advert unit at a fixed screen position.
class BannerView {
 public:
  /// Standard banner width in device-independent points.
  static constexpr int kWidth = 320;
  /// Standard banner height in device-independent points.
  static constexpr int kHeight = 50;

  virtual ~BannerView() = default;
  /// Requests an advert; it shows as soon as it loads unless hidden.
  virtual void load(const AdRequest& request) = 0;
  /// Shows the banner again after hide().
  virtual void show() = 0;
  /// Takes the banner off the screen; the object stays usable.
  virtual void hide() = 0;
  /// Removes the banner for good; pending events are dropped.
  virtual void destroy() = 0;
  /// The advert unit.
  virtual const std::string& unitId() const = 0;
  /// Where it is placed.
  virtual AdPosition position() const = 0;

  std::function<void()> onLoaded;                                 ///< an advert arrived
  std::function<void(const std::string& error)> onFailedToLoad;   ///< no advert, with the reason
  std::function<void()> onOpening;                                ///< the player opened the advert
  std::function<void()> onClosed;                                 ///< the player came back from it
};

/// A full-screen advert shown between screens.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  /// Requests an advert.
  virtual void load(const AdRequest& request) = 0;
  /// True when an advert has loaded and not been shown yet.
  virtual bool isLoaded() const = 0;
  /// Shows the loaded advert; does nothing when none is loaded.
  virtual void show() = 0;
  /// Releases the advert; pending events are dropped.
  virtual void destroy() = 0;
  /// The advert unit.
  virtual const std::string& unitId() const = 0;

  std::function<void()> onLoaded;                                ///< an advert arrived
  std::function<void(const std::string& error)> onFailedToLoad;  ///< no advert, with the reason
  std::function<void()> onOpening;                               ///< it went on screen
  std::function<void()> onClosed;                                ///< it was closed
};

/// A full-screen advert that grants a reward when watched to the end.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  /// Requests an advert; the object may be loaded again after each show.
  virtual void load(const AdRequest& request) = 0;
  /// True when an advert has loaded and not been shown yet.
  virtual bool isLoaded() const = 0;
  /// Shows the loaded advert; does nothing when none is loaded.
  virtual void show() = 0;
  /// The advert unit.
  virtual const std::string& unitId() const = 0;

  std::function<void()> onLoaded;                                ///< an advert arrived
  std::function<void(const std::string& error)> onFailedToLoad;  ///< no advert, with the reason
  std::function<void()> onOpening;                               ///< it went on screen
  std::function<void()> onEarnedReward;                          ///< watched to the end
  std::function<void()> onClosed;                                ///< it was closed (after or without a reward)
};

/// A loaded app-open advert, handed over by AdNetwork::loadAppOpen.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  /// Shows it; an advert shows at most once.
  virtual void show() = 0;
  /// The advert unit.
  virtual const std::string& unitId() const = 0;

  std::function<void()> onDismissed;                                ///< closed by the player
  std::function<void(const std::string& error)> onFailedToPresent;  ///< could not go on screen
  std::function<void()> onPresented;                                ///< went on screen
  std::function<void()> onImpression;                               ///< an impression was counted
  std::function<void(const std::string& currency, std::int64_t value)> onPaid;  ///< revenue of the impression
};

/// Receives a loaded app-open advert, or none and an error text.
using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::string error)>;

/// An advertising network: makes advert objects and delivers their events.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  /// Starts the network; onComplete runs (possibly on another thread) when it is ready.
  virtual void initialize(std::function<void()> onComplete) = 0;
  /// Makes a standard-size banner for a unit at a position.
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdPosition position) = 0;
  /// Makes an interstitial for a unit.
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  /// Makes a rewarded advert for a unit.
  virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
  /// Loads a portrait app-open advert for a unit; done receives it or an error.
  virtual void loadAppOpen(const std::string& unitId, const AdRequest& request, AppOpenLoadCallback done) = 0;
  /// Delivers events that are due, for networks that deliver on the frame loop; called once a frame.
  virtual void pump() {}
};

}  // namespace platform
