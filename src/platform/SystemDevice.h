#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {

/// The real device: SDL and the operating system, with every reading overridable for tests and runs.
class SystemDevice : public Device {
 public:
  SystemDevice();

  int memoryMB() override;
  bool isOnline() override;
  LocalDateTime now() override;
  double nowSeconds() override;
  bool openURL(const std::string& url) override;
  void quit() override { _quit = true; }
  bool quitRequested() const override { return _quit; }
  void keepScreenAwake(bool awake) override;

  /// Reports this memory size instead of the machine's.
  void overrideMemoryMB(int megabytes) { _memoryOverride = megabytes; }
  /// Reports this reachability instead of probing the network interfaces.
  void overrideOnline(bool online) { _onlineOverride = online; }
  /// Sets the clock to t; from then on it advances with the time source.
  void overrideClock(const LocalDateTime& t);
  /// Moves the clock forward (or back, when negative) by a number of seconds.
  void shiftClock(double seconds) { _shift += seconds; }
  /// Sets what the overridden clock advances with (seconds, e.g. the engine's unscaled time).
  void setTimeSource(std::function<double()> secondsNow);
  /// Records addresses instead of opening them (headless runs and tests).
  void setURLOpeningEnabled(bool enabled) { _openURLs = enabled; }
  /// Every address passed to openURL, in order.
  const std::vector<std::string>& requestedURLs() const { return _requestedURLs; }
  /// The last value passed to keepScreenAwake (false before any call).
  bool screenKeptAwake() const { return _screenAwake; }

  /// True when any non-loopback interface is up with an IPv4 or routable IPv6 address.
  static bool probeNetwork();

 private:
  double sourceSeconds() const;

  std::optional<int> _memoryOverride;
  std::optional<bool> _onlineOverride;
  std::optional<LocalDateTime> _clockBase;
  double _sourceAtBase = 0.0;
  double _shift = 0.0;
  std::function<double()> _timeSource;
  bool _openURLs = true;
  std::vector<std::string> _requestedURLs;
  bool _screenAwake = false;
  std::atomic<bool> _quit{false};
};

}  // namespace platform
