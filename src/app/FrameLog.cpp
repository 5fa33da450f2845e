/*
 * Turns clock readings into one text line per frame by subtracting those kept from the previous
 * call. Opening sets the first baselines, so replacement clocks must be set before it or
 * differences would mix two time sources.
 */
#include "app/FrameLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace app {
namespace {

int64_t clockNs(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

int64_t FrameLog::wallNs() const { return clocks_.wall ? clocks_.wall() : clockNs(CLOCK_MONOTONIC); }

// The thread's own CPU clock: the raster workers' time is not the frame's.
int64_t FrameLog::cpuNs() const { return clocks_.cpu ? clocks_.cpu() : clockNs(CLOCK_THREAD_CPUTIME_ID); }

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

bool FrameLog::open(const std::string& path, std::string& error) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write the frame log '" + path + "': " + std::strerror(errno);
    return false;
  }
  std::fputs("# time_s interval_ms cpu_ms drawn|skipped work_ms new_scene pending_draws\n", file_);
  startNs_ = lastNs_ = wallNs();
  lastCpuNs_ = cpuNs();
  frames_ = 0;
  return true;
}

void FrameLog::frameEnded(const Frame& frame) {
  if (!file_) return;
  const int64_t now = wallNs(), cpu = cpuNs();
  const double interval = static_cast<double>(now - lastNs_) * 1e-6;
  // The dash keeps the column count fixed; the copy ends in the null that %s needs and a
  // string_view may lack.
  const std::string scene = frame.newScene.empty() ? std::string("-") : std::string(frame.newScene);
  // A 20 ms interval with 0.012 s waited logs 8 ms of work; a wait beyond the interval logs 0.
  std::fprintf(file_, "%.6f %.3f %.3f %s %.3f %s %llu\n", static_cast<double>(now - startNs_) * 1e-9, interval,
               static_cast<double>(cpu - lastCpuNs_) * 1e-6, frame.drawn ? "drawn" : "skipped",
               std::max(0.0, interval - frame.waitedSeconds * 1e3), scene.c_str(),
               static_cast<unsigned long long>(frame.pendingDraws));
  // Keeps the readings taken before the write, so the write's own time falls into the next frame.
  lastNs_ = now;
  lastCpuNs_ = cpu;
  ++frames_;
}

}  // namespace app
