#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/LocalDateTime.h"

namespace platform {

/// Analytics written as JSON Lines to `analytics.jsonl` in a data folder, one object per event.
///
/// Each line holds time (local, "YYYY-MM-DDTHH:MM:SS"), session (random per instance), kind
/// (level_start, level_complete, level_fail, custom) and name. Events are batched until flush().
class JsonlAnalytics : public AnalyticsService {
 public:
  /// Appends to dataDir/analytics.jsonl; clock gives the event times (local system time by default).
  explicit JsonlAnalytics(const std::string& dataDir, std::function<LocalDateTime()> clock = {});
  /// Flushes the last batch.
  ~JsonlAnalytics() override;

  void levelStart(const std::string& name) override { record("level_start", name); }
  void levelComplete(const std::string& name) override { record("level_complete", name); }
  void levelFail(const std::string& name) override { record("level_fail", name); }
  void custom(const std::string& name) override { record("custom", name); }
  /// Appends the batched lines to the file.
  void flush() override;

  /// This run's session id.
  const std::string& session() const { return _session; }
  /// Path of the events file.
  const std::string& path() const { return _path; }

 private:
  void record(const char* kind, const std::string& name);

  std::string _path;
  std::string _session;
  std::function<LocalDateTime()> _clock;
  std::vector<std::string> _batch;
  bool _faultReported = false;
};

}  // namespace platform
