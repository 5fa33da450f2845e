#include "engine/backend/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {
// Past this many periods late, catching up would only present a burst of frames at once.
constexpr int64_t kMaxLatePeriods = 3;
// The spin never gets shorter than this, so one sleep waking a little later than the ones
// before still lands before the deadline.
constexpr int64_t kMinSlack = 100'000;
}  // namespace

FramePacer::FramePacer(int64_t periodNs, Clock clock, Sleep sleep, Yield yield, int64_t slackNs)
    : period_(periodNs > 0 ? periodNs : 1), clock_(std::move(clock)), sleep_(std::move(sleep)),
      yield_(std::move(yield)), maxSlack_(slackNs < 0 ? 0 : slackNs), oversleep_(maxSlack_ / 2) {}

int64_t FramePacer::slack() const { return std::clamp(2 * oversleep_, std::min(kMinSlack, maxSlack_), maxSlack_); }

FramePacer FramePacer::sixtyHertz() {
  using namespace std::chrono;
  // The spin is capped at a third of a millisecond: on a loaded machine sleeps wake later, and
  // spinning a whole millisecond a frame to make up for it would cost more CPU than a bare
  // presenting loop spends in all; a frame that lands late is made up by the next one.
  return FramePacer(
      1'000'000'000 / 60,
      [] { return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count(); },
      [](int64_t ns) { std::this_thread::sleep_for(nanoseconds(ns)); }, [] { std::this_thread::yield(); }, 300'000);
}

void FramePacer::step(int64_t now) {
  // The deadline moves by whole periods so the average interval is the period exactly; a sleep
  // that overshoots one frame is taken back from the next.
  deadline_ += period_;
  if (now - deadline_ > kMaxLatePeriods * period_) {
    deadline_ = now + period_;
    ++reanchors_;
  }
}

void FramePacer::heldByDisplay() {
  anchored_ = true;
  deadline_ = clock_() + period_;
}

void FramePacer::wait() {
  int64_t now = clock_();
  if (!anchored_) {
    anchored_ = true;
    deadline_ = now + period_;
    return;
  }
  // A sleep wakes late by up to a scheduler tick, so it stops short and the spin lands on time.
  if (int64_t gap = deadline_ - now - slack(); gap > 0) {
    sleep_(gap);
    int64_t late = std::max<int64_t>(0, clock_() - (now + gap));
    oversleep_ += (late - oversleep_) / 8;
  }
  for (now = clock_(); now < deadline_; now = clock_()) yield_();
  step(now);
}

}  // namespace engine
