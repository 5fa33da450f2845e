#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace app {

/// Writes one line a frame to a file: seconds since the log opened, the interval since the
/// previous frame in milliseconds (present to present for drawn frames), the main thread's CPU
/// time over that interval in milliseconds, whether the frame was drawn or skipped (a still
/// screen), and the frame's own work in milliseconds: the interval less the time it waited for
/// its deadline. A frame whose work exceeds the period is late by its own doing; an interval
/// over the period with short work is the clock or the machine waking it late. Then the scene a
/// frame is the first to show ("-" on the others), and how many of its sprite draws met their
/// picture still on its way (a placeholder shown instead).
class FrameLog {
 public:
  FrameLog() = default;
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  /// Creates (or empties) the file and writes its header line; false with the reason.
  bool open(const std::string& path, std::string& error);
  /// True once open succeeded.
  bool isOpen() const { return file_ != nullptr; }
  /// What a frame reports besides its clocks.
  struct Frame {
    bool drawn = false;
    /// Seconds it waited for its deadline.
    double waitedSeconds = 0.0;
    /// The scene it is the first to show (empty: none).
    std::string_view newScene;
    /// Sprite draws that met their picture still on its way.
    uint64_t pendingDraws = 0;
  };
  /// Marks the end of a frame on the calling thread's clocks.
  void frameEnded(const Frame& frame);
  /// Frames written so far.
  uint64_t frames() const { return frames_; }
  /// The clocks read, in nanoseconds: wall (monotonic) and the calling thread's CPU. The
  /// default reads the system's; a test gives its own, so its figures are exact.
  struct Clocks {
    std::function<int64_t()> wall, cpu;
  };
  void setClocks(Clocks clocks) { clocks_ = std::move(clocks); }

 private:
  int64_t wallNs() const;
  int64_t cpuNs() const;
  Clocks clocks_;
  std::FILE* file_ = nullptr;
  int64_t startNs_ = 0;
  int64_t lastNs_ = 0;
  int64_t lastCpuNs_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace app
