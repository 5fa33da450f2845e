#pragma once
#include <string>

#include "platform/AnalyticsService.h"

namespace app {

/// Hands analytics events on to whichever service is current (none while the game is closed).
class ForwardingAnalytics : public platform::AnalyticsService {
 public:
  /// Where events go; null drops them.
  platform::AnalyticsService* target = nullptr;
  /// Each event is handed on unchanged.
  void levelStart(const std::string& name) override { if (target) target->levelStart(name); }
  void levelComplete(const std::string& name) override { if (target) target->levelComplete(name); }
  void levelFail(const std::string& name) override { if (target) target->levelFail(name); }
  void custom(const std::string& name) override { if (target) target->custom(name); }
  void flush() override { if (target) target->flush(); }
};

}  // namespace app
