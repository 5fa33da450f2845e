#pragma once
#include <string>

namespace platform {

/// Receives the game's analytics events; called from the frame loop.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  /// A level was started.
  virtual void levelStart(const std::string& name) = 0;
  /// A level was completed.
  virtual void levelComplete(const std::string& name) = 0;
  /// A level was failed.
  virtual void levelFail(const std::string& name) = 0;
  /// A custom event without parameters.
  virtual void custom(const std::string& name) = 0;
  /// Hands batched events on; the app calls it at the end of each frame.
  virtual void flush() {}
};

}  // namespace platform
