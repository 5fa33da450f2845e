#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
PlatformLogSink& currentSink() {
  static PlatformLogSink s;
  return s;
}
}  // namespace

void setLogSink(PlatformLogSink sink) {
  std::lock_guard lock(sinkMutex());
  currentSink() = std::move(sink);
}

void logMessage(const std::string& text) {
  // Ad network workers log from their own threads, so the sink is guarded.
  std::lock_guard lock(sinkMutex());
  if (currentSink()) {
    currentSink()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace platform
