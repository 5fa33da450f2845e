#pragma once
#include <cstdint>
#include <functional>

namespace engine {

/// Holds frames to a fixed period on average: a deadline that advances by exactly one period a
/// frame, a coarse sleep to just before it and a yielding spin for the rest. How far short the
/// sleep stops follows how late the sleeps have been waking (at most the given slack), so the
/// spin stays short on a quiet machine. A frame that ends
/// more than a few periods late starts a fresh deadline from now, so a stall is not followed by
/// a burst of unpaced frames catching up. Time comes from the clock it is given (nanoseconds).
class FramePacer {
 public:
  using Clock = std::function<int64_t()>;
  using Sleep = std::function<void(int64_t nanoseconds)>;
  using Yield = std::function<void()>;

  /// Paces to periodNs with the given clock; sleeps stop up to slackNs short of the deadline
  /// (twice the recent oversleep, from slackNs at first) and the rest is spun with yield.
  FramePacer(int64_t periodNs, Clock clock, Sleep sleep, Yield yield, int64_t slackNs = 1'000'000);
  /// A pacer at 60 Hz on the system's monotonic clock.
  static FramePacer sixtyHertz();

  /// Waits until the current frame's deadline, then moves the deadline one period on. The first
  /// call only sets the deadline one period from now.
  void wait();
  /// The display already held this frame (vsync): the next deadline is one period from now.
  void heldByDisplay();
  /// True when the clock is more than margin short of the deadline.
  bool ahead(int64_t marginNs) const { return anchored_ && clock_() < deadline_ - marginNs; }
  /// The deadline the next wait aims for (the clock's nanoseconds; meaningless before the first).
  int64_t deadline() const { return deadline_; }
  /// How far short of the deadline the next sleep stops, in nanoseconds.
  int64_t slack() const;
  /// The period in nanoseconds.
  int64_t period() const { return period_; }
  /// Frames that fell so far behind that the deadline started again from the clock.
  uint64_t reanchors() const { return reanchors_; }

 private:
  void step(int64_t now);

  int64_t period_;
  Clock clock_;
  Sleep sleep_;
  Yield yield_;
  int64_t maxSlack_;
  // A running estimate of how late a sleep wakes.
  int64_t oversleep_;
  int64_t deadline_ = 0;
  bool anchored_ = false;
  uint64_t reanchors_ = 0;
};

}  // namespace engine
