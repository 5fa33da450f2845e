#pragma once
#include <string>

#include "platform/LocalDateTime.h"

namespace platform {

/// What the game asks of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;
  /// Installed memory in megabytes.
  virtual int memoryMB() = 0;
  /// True when the device can reach a network (any connection kind).
  virtual bool isOnline() = 0;
  /// The device's local date and time.
  virtual LocalDateTime now() = 0;
  /// The same moment with its fraction of a second, as seconds on the civil calendar
  /// (LocalDateTime::toSeconds plus the fraction), for countdowns finer than a second.
  virtual double nowSeconds() { return static_cast<double>(now().toSeconds()); }
  /// Opens an address in the system's browser; false when it could not be handed over.
  virtual bool openURL(const std::string& url) = 0;
  /// Asks the application to quit at the end of the frame.
  virtual void quit() = 0;
  /// True once quit() was called.
  virtual bool quitRequested() const = 0;
  /// Keeps the screen from dimming and locking (true) or lets it sleep again (false).
  virtual void keepScreenAwake(bool awake) = 0;
};

}  // namespace platform
