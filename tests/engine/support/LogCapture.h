#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

/// Captures the engine's log lines for as long as it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { engine::setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  /// How many captured lines contain part.
  int countContaining(const std::string& part) const {
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};
