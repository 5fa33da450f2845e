/*
 * Appends each event to an in-memory list, then passes the same call to a second service if one
 * was given. The list grows in call order either way, and flush only forwards, so recorded events
 * remain available to last and count afterwards.
 */
#include "platform/RecordingAnalytics.h"

#include <algorithm>

namespace platform {

void RecordingAnalytics::levelStart(const std::string& name) {
  _events.push_back({"level_start", name});
  if (_forward) _forward->levelStart(name);
}

void RecordingAnalytics::levelComplete(const std::string& name) {
  _events.push_back({"level_complete", name});
  if (_forward) _forward->levelComplete(name);
}

void RecordingAnalytics::levelFail(const std::string& name) {
  _events.push_back({"level_fail", name});
  if (_forward) _forward->levelFail(name);
}

void RecordingAnalytics::custom(const std::string& name) {
  _events.push_back({"custom", name});
  if (_forward) _forward->custom(name);
}

void RecordingAnalytics::flush() {
  if (_forward) _forward->flush();
}

std::string RecordingAnalytics::last() const {
  // Calling back() on an empty vector is undefined, so this case returns first.
  if (_events.empty()) return "";
  return _events.back().kind + ":" + _events.back().name;
}

int RecordingAnalytics::count(const std::string& kind, const std::string& name) const {
  return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const Event& e) {
    return e.kind == kind && e.name == name;
  }));
}

}  // namespace platform
