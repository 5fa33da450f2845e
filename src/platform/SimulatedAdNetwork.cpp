/*
 * Implements the advert objects and the single full-screen slot that simulated networks share,
 * leaving timing, fill and presentation to virtual hooks. Advert objects reach the network through
 * a Link; a load becomes requestLoad(), which announces the request, settles the fill and
 * schedules the answer through deliver() and post(). A full-screen show() claims the slot with
 * startSession(), and the session's close() frees it and schedules the closed event. Once
 * shutdown() has cut the link and the session, calls on objects the game still holds no longer
 * reach the network.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {
namespace {

const char* const kNoFill = "No fill.";

// Orders banners by when they last went on screen; shared by every network instance.
std::atomic<std::uint64_t> gShowCounter{0};

}  // namespace

const char* toString(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "appopen";
  }
  // Reached just for a value outside the enum.
  return "banner";
}

std::optional<AdKind> adKindFromString(std::string_view text) {
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
    if (text == toString(kind)) return kind;
  return std::nullopt;
}

// Advert objects reach their network through this link, which the network cuts on shutdown, so an
// object the game keeps longer than the network does nothing instead of touching freed memory.
struct SimulatedAdNetwork::Link {
  std::mutex mutex;
  SimulatedAdNetwork* network = nullptr;

  template <class F>
  void with(F&& f) {
    // Held while f runs, so shutdown() waits for a call in progress and the network stays valid
    // throughout. The mutex is not recursive: f must not come back through the same link, which is
    // why game callbacks are handed to deliver() rather than called inside it.
    std::lock_guard lock(mutex);
    if (network) f(*network);
  }
};

class SimulatedAdNetwork::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  Banner(std::shared_ptr<Link> link, std::string unitId, AdPosition position)
      : _link(std::move(link)), _unitId(std::move(unitId)), _position(position) {}

  void load(const AdRequest&) override {
    if (_destroyed) return;
    // The pending answer holds a weak pointer, so it does not keep a dropped banner alive. The
    // handlers are copied now: one assigned after load() does not apply to this request.
    std::weak_ptr<Banner> self = weak_from_this();
    auto loaded = onLoaded;
    auto failed = onFailedToLoad;
    _link->with([&](SimulatedAdNetwork& network) {
      network.requestLoad(AdKind::Banner, _unitId, [self, loaded, failed](bool filled) {
        auto banner = self.lock();
        // The banner may have been released or destroyed between the request and its answer;
        // neither handler runs then.
        if (!banner || banner->_destroyed) return;
        if (filled) {
          // Just the first fill stamps the banner, so a refresh keeps its place: with A at 1 and B
          // at 2, reloading A leaves B the latest. A failed refresh leaves _loaded alone, and the
          // old advert stays visible.
          if (!banner->_loaded.exchange(true)) banner->_shownAt = ++gShowCounter;
          if (loaded) loaded();
        } else if (failed) {
          failed(kNoFill);
        }
      });
    });
  }
  void show() override {
    // exchange() returns the old value, so showing a banner that is not hidden keeps its stamp,
    // while coming back from hidden makes it the latest.
    if (_hidden.exchange(false)) _shownAt = ++gShowCounter;
  }
  void hide() override { _hidden = true; }
  void destroy() override {
    _destroyed = true;
    _loaded = false;
  }
  const std::string& unitId() const override { return _unitId; }
  AdPosition position() const override { return _position; }

  // _hidden starts false, so a banner appears as soon as it loads, without a show() call.
  bool visible() const { return _loaded && !_hidden && !_destroyed; }
  std::uint64_t shownAt() const { return _shownAt; }

 private:
  std::shared_ptr<Link> _link;
  std::string _unitId;
  AdPosition _position;
  std::atomic<bool> _loaded{false};
  std::atomic<bool> _hidden{false};
  std::atomic<bool> _destroyed{false};
  std::atomic<std::uint64_t> _shownAt{0};
};

class SimulatedAdNetwork::Interstitial : public InterstitialAd,
                                         public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(std::shared_ptr<Link> link, std::string unitId)
      : _link(std::move(link)), _unitId(std::move(unitId)) {}

  void load(const AdRequest&) override {
    if (_destroyed) return;
    std::weak_ptr<Interstitial> self = weak_from_this();
    auto loaded = onLoaded;
    auto failed = onFailedToLoad;
    _link->with([&](SimulatedAdNetwork& network) {
      network.requestLoad(AdKind::Interstitial, _unitId, [self, loaded, failed](bool filled) {
        auto ad = self.lock();
        if (!ad || ad->_destroyed) return;
        // Unlike a banner, an interstitial loses the advert it held when a reload gets no fill.
        ad->_loaded = filled;
        if (filled && loaded) loaded();
        if (!filled && failed) failed(kNoFill);
      });
    });
  }
  bool isLoaded() const override { return _loaded && !_destroyed; }
  void show() override {
    if (!isLoaded()) {
      logMessage("ads: interstitial " + _unitId + " shown before it loaded; ignored");
      return;
    }
    auto opening = onOpening;
    auto closed = onClosed;
    _link->with([&](SimulatedAdNetwork& network) {
      // The callbacks are taken now: the game destroys and replaces this object while it is on
      // screen, and its closed event must still arrive.
      if (!network.startSession(AdKind::Interstitial, _unitId, {}, closed)) {
        logMessage("ads: interstitial " + _unitId + " not shown: another advert is on screen");
        return;
      }
      // Cleared once the slot is claimed: a refused show() keeps the advert loaded for another
      // try, a successful one uses it up.
      _loaded = false;
      network.deliver(0.0, opening);
    });
  }
  // Does not end an advert already on screen; the session has its own copy of the closed handler.
  void destroy() override {
    _destroyed = true;
    _loaded = false;
  }
  const std::string& unitId() const override { return _unitId; }

 private:
  std::shared_ptr<Link> _link;
  std::string _unitId;
  std::atomic<bool> _loaded{false};
  std::atomic<bool> _destroyed{false};
};

class SimulatedAdNetwork::Rewarded : public RewardedAd, public std::enable_shared_from_this<Rewarded> {
 public:
  Rewarded(std::shared_ptr<Link> link, std::string unitId)
      : _link(std::move(link)), _unitId(std::move(unitId)) {}

  void load(const AdRequest&) override {
    std::weak_ptr<Rewarded> self = weak_from_this();
    auto loaded = onLoaded;
    auto failed = onFailedToLoad;
    _link->with([&](SimulatedAdNetwork& network) {
      network.requestLoad(AdKind::Rewarded, _unitId, [self, loaded, failed](bool filled) {
        auto ad = self.lock();
        if (!ad) return;
        ad->_loaded = filled;
        if (filled && loaded) loaded();
        if (!filled && failed) failed(kNoFill);
      });
    });
  }
  bool isLoaded() const override { return _loaded; }
  void show() override {
    if (!_loaded) {
      logMessage("ads: rewarded " + _unitId + " shown before it loaded; ignored");
      return;
    }
    auto opening = onOpening;
    // The session takes the reward and closed handlers, so both can still arrive after the game
    // releases this object.
    auto earned = onEarnedReward;
    auto closed = onClosed;
    _link->with([&](SimulatedAdNetwork& network) {
      if (!network.startSession(AdKind::Rewarded, _unitId, earned, closed)) {
        logMessage("ads: rewarded " + _unitId + " not shown: another advert is on screen");
        return;
      }
      _loaded = false;
      network.deliver(0.0, opening);
    });
  }
  const std::string& unitId() const override { return _unitId; }

 private:
  std::shared_ptr<Link> _link;
  std::string _unitId;
  std::atomic<bool> _loaded{false};
};

class SimulatedAdNetwork::AppOpen : public AppOpenAd {
 public:
  AppOpen(std::shared_ptr<Link> link, std::string unitId)
      : _link(std::move(link)), _unitId(std::move(unitId)) {}

  void show() override {
    auto failed = onFailedToPresent;
    auto fail = [&](SimulatedAdNetwork& network, const char* reason) {
      // The reason is kept as a bare pointer until the event runs, so it must outlive the queue;
      // the string literals passed below do.
      network.deliver(0.0, [failed, reason] {
        if (failed) failed(reason);
      });
    };
    auto presented = onPresented;
    auto impression = onImpression;
    auto paid = onPaid;
    auto dismissed = onDismissed;
    _link->with([&](SimulatedAdNetwork& network) {
      // One object can be shown once. _shown is set after the slot is claimed, so a show() refused
      // because of another advert may be repeated.
      if (_shown) return fail(network, "This advert was already shown.");
      if (!network.startSession(AdKind::AppOpen, _unitId, {}, dismissed))
        return fail(network, "Another advert is on screen.");
      _shown = true;
      network.deliver(0.0, presented);
      network.deliver(0.0, impression);
      if (auto value = network.paidValue()) {
        network.deliver(0.0, [paid, value] {
          if (paid) paid(value->first, value->second);
        });
      }
    });
  }
  const std::string& unitId() const override { return _unitId; }

 private:
  std::shared_ptr<Link> _link;
  std::string _unitId;
  // Used just inside _link->with(), so the link's mutex guards it.
  bool _shown = false;
};

void FullScreenSession::earnReward() {
  // The flag is set before the event is scheduled, so a repeated call grants nothing more; after
  // shutdown() _network is null and the call does nothing.
  if (_kind != AdKind::Rewarded || _earned || _closed || !_network) return;
  _earned = true;
  _network->deliver(0.0, _onEarned);
}

void FullScreenSession::close() {
  if (_closed || !_network) return;
  _closed = true;
  _network->deliver(0.0, _onClosed);
  // Comes last because it may drop the network's reference to this session; a caller needs its own
  // shared pointer, as currentSession() returns, to use the session afterwards.
  _network->endSession(this);
}

SimulatedAdNetwork::SimulatedAdNetwork() : _link(std::make_shared<Link>()) { _link->network = this; }

SimulatedAdNetwork::~SimulatedAdNetwork() { shutdown(); }

// The link goes first, so no advert object can claim the slot after it is emptied. Its mutex is
// released before _mutex is taken, and a second call changes nothing.
void SimulatedAdNetwork::shutdown() {
  {
    std::lock_guard lock(_link->mutex);
    _link->network = nullptr;
  }
  std::lock_guard lock(_mutex);
  // A session someone still holds must not call back into a network that is going away; its closed
  // event is not sent.
  if (_session) _session->_network = nullptr;
  _session.reset();
}

void SimulatedAdNetwork::initialize(std::function<void()> onComplete) { deliver(0.0, onComplete); }

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& unitId,
                                                             AdPosition position) {
  auto banner = std::make_shared<Banner>(_link, unitId, position);
  std::lock_guard lock(_mutex);
  // Banners the game has released are pruned on each creation, which keeps the list from growing
  // without end.
  std::erase_if(_banners, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
  _banners.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::createInterstitial(const std::string& unitId) {
  return std::make_shared<Interstitial>(_link, unitId);
}

std::shared_ptr<RewardedAd> SimulatedAdNetwork::createRewarded(const std::string& unitId) {
  return std::make_shared<Rewarded>(_link, unitId);
}

void SimulatedAdNetwork::loadAppOpen(const std::string& unitId, const AdRequest&,
                                     AppOpenLoadCallback done) {
  // Created before the fill is known; the scheduled answer keeps it alive, and without a fill it
  // is released along with that answer.
  auto ad = std::make_shared<AppOpen>(_link, unitId);
  requestLoad(AdKind::AppOpen, unitId, [ad, done](bool filled) {
    if (!done) return;
    if (filled) {
      done(ad, "");
    } else {
      done(nullptr, kNoFill);
    }
  });
}

std::shared_ptr<FullScreenSession> SimulatedAdNetwork::currentSession() const {
  std::lock_guard lock(_mutex);
  return _session;
}

std::vector<SimulatedAdNetwork::VisibleBanner> SimulatedAdNetwork::visibleBanners() const {
  std::vector<std::pair<std::uint64_t, VisibleBanner>> shown;
  {
    std::lock_guard lock(_mutex);
    for (const auto& weak : _banners)
      if (auto banner = weak.lock(); banner && banner->visible())
        shown.push_back({banner->shownAt(), {banner->unitId(), banner->position()}});
  }
  // Sorted by stamp after the lock is released: banners stamped 5 and 3 come out as 3, 5, the
  // latest last.
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<VisibleBanner> result;
  for (auto& entry : shown) result.push_back(std::move(entry.second));
  return result;
}

void SimulatedAdNetwork::deliver(double delaySeconds, std::function<void()> event) {
  // Lets callers pass handlers the game never set.
  if (!event) return;
  // The repeat count is fixed when the event is scheduled, so a later change does not affect
  // events already waiting.
  post(delaySeconds, [event = std::move(event), times = deliveries()] {
    for (int i = 0; i < times; ++i) event();
  });
}

void SimulatedAdNetwork::requestLoad(AdKind kind, const std::string& unitId,
                                     std::function<void(bool filled)> answer) {
  loadRequested(kind, unitId);
  // Fill is settled at the request, not at the answer: changing it during the delay affects later
  // loads.
  const bool filled = fills(kind, unitId);
  deliver(loadDelay(), [answer = std::move(answer), filled] { answer(filled); });
}

std::shared_ptr<FullScreenSession> SimulatedAdNetwork::startSession(AdKind kind,
                                                                    const std::string& unitId,
                                                                    std::function<void()> onEarned,
                                                                    std::function<void()> onClosed) {
  auto session = std::make_shared<FullScreenSession>();
  session->_network = this;
  session->_kind = kind;
  session->_unitId = unitId;
  session->_onEarned = std::move(onEarned);
  session->_onClosed = std::move(onClosed);
  {
    std::lock_guard lock(_mutex);
    // The slot is tested and taken under one lock, so of two competing shows one gets the session
    // and the other null.
    if (_session) return nullptr;
    _session = session;
  }
  // Called after _mutex is released, so the hook may use currentSession() or close the session.
  // The show() that led here still holds the link's mutex, so the hook must not load or show an
  // advert object itself.
  sessionStarted(*session);
  return session;
}

void SimulatedAdNetwork::endSession(const FullScreenSession* session) {
  std::lock_guard lock(_mutex);
  // The comparison keeps a late call for an old session from clearing a newer one.
  if (_session.get() == session) _session.reset();
}

}  // namespace platform
