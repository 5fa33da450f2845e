#pragma once
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace platform {

/// Analytics test double: records every event in order and forwards it to another service.
class RecordingAnalytics : public AnalyticsService {
 public:
  /// One recorded event.
  struct Event {
    std::string kind;  ///< level_start, level_complete, level_fail or custom
    std::string name;
  };

  /// Records and forwards to forward (which may be null; not owned).
  explicit RecordingAnalytics(AnalyticsService* forward = nullptr) : _forward(forward) {}

  void levelStart(const std::string& name) override;
  void levelComplete(const std::string& name) override;
  void levelFail(const std::string& name) override;
  void custom(const std::string& name) override;
  void flush() override;

  /// The last event as "kind:name", or "" when none was recorded.
  std::string last() const;
  /// How many recorded events have this kind and name.
  int count(const std::string& kind, const std::string& name) const;
  /// Every recorded event, oldest first.
  const std::vector<Event>& events() const { return _events; }
  /// Forgets the recorded events.
  void clear() { _events.clear(); }

 private:
  AnalyticsService* _forward;
  std::vector<Event> _events;
};

}  // namespace platform
