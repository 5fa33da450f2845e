#pragma once
#include <string>
#include <thread>

#include "platform/DelayedTaskThread.h"
#include "platform/HouseAdConfig.h"
#include "platform/HouseAdOverlay.h"
#include "platform/SimulatedAdNetwork.h"

namespace platform {

/// The default ad network: serves the game's own house adverts.
///
/// Loads are answered after the configured delay (`ads/house.json`) and every event is delivered
/// from the network's worker thread. The adverts are drawn by an overlay registered with the
/// engine for the network's lifetime.
class HouseAdNetwork : public SimulatedAdNetwork {
 public:
  /// Reads assetDir/ads/house.json; title is written on the card drawn when a creative is missing.
  explicit HouseAdNetwork(const std::string& assetDir, std::string title = "");
  /// Unregisters the overlay and stops the worker; undelivered events are dropped.
  ~HouseAdNetwork() override;

  /// The settings in use.
  const HouseAdConfig& config() const { return _config; }
  /// The overlay that draws the adverts (registered with the engine already).
  HouseAdOverlay& overlay() { return _overlay; }
  /// The thread every event is delivered on.
  std::thread::id workerThreadId() const { return _worker.id(); }

 protected:
  void post(double delaySeconds, std::function<void()> task) override { _worker.post(delaySeconds, std::move(task)); }
  bool fills(AdKind kind, const std::string&) override { return _config.fills(kind); }
  double loadDelay() const override { return _config.loadDelaySeconds; }

 private:
  HouseAdConfig _config;
  HouseAdOverlay _overlay;
  DelayedTaskThread _worker;
};

}  // namespace platform
