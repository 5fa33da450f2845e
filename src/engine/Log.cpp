#include "engine/Log.h"

#include <cstdio>
#include <atomic>
#include <mutex>

namespace engine {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& sink() {
  static LogSink s;
  return s;
}
std::atomic<bool> g_debugOnConsole{false};
}  // namespace

void setLogSink(LogSink s) {
  std::lock_guard lock(sinkMutex());
  sink() = std::move(s);
}

void setDebugOnConsole(bool on) { g_debugOnConsole = on; }
bool debugOnConsole() { return g_debugOnConsole; }

void logLine(LogLevel level, const std::string& text) {
  // Ad network events may log from their own thread, so the sink is guarded.
  std::lock_guard lock(sinkMutex());
  if (sink()) {
    sink()(level, text);
    return;
  }
  if (level == LogLevel::Debug && !g_debugOnConsole) return;
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", tag, text.c_str());
}

}  // namespace engine
