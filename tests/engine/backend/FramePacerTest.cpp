#include "engine/backend/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int64_t kPeriod = 1'000'000'000 / 60;

/// A clock that only moves when the pacer sleeps or spins, or the test does frame work; sleeps
/// wake a fixed amount late, as a loaded scheduler does.
struct FakeTime {
  int64_t now = 5'000'000'000;
  int64_t oversleep = 0;
  int sleeps = 0;
  int64_t spun = 0;
  engine::FramePacer pacer() {
    return engine::FramePacer(
        kPeriod, [this] { return now; },
        [this](int64_t ns) {
          ++sleeps;
          now += ns + oversleep;
        },
        [this] {
          now += 20'000;
          spun += 20'000;
        });
  }
};

/// Runs frames of the given work and returns the intervals between the pacer's returns.
std::vector<int64_t> intervals(FakeTime& t, engine::FramePacer& p, const std::vector<int64_t>& work) {
  std::vector<int64_t> out;
  p.wait();
  int64_t last = t.now;
  for (int64_t w : work) {
    t.now += w;
    p.wait();
    out.push_back(t.now - last);
    last = t.now;
  }
  return out;
}

double mean(const std::vector<int64_t>& v) {
  double s = 0;
  for (auto x : v) s += static_cast<double>(x);
  return s / static_cast<double>(v.size());
}

struct OversleepCase {
  const char* name;
  int64_t oversleep;
  int64_t work;
};

class FramePacerOversleep : public testing::TestWithParam<OversleepCase> {};

// However late the sleeps wake, the deadline moves by one period a frame, so frames average the
// period instead of the period plus the oversleep.
TEST_P(FramePacerOversleep, FramesAverageThePeriod) {
  FakeTime t;
  t.oversleep = GetParam().oversleep;
  auto p = t.pacer();
  auto iv = intervals(t, p, std::vector<int64_t>(600, GetParam().work));
  EXPECT_NEAR(mean(iv), static_cast<double>(kPeriod), kPeriod * 0.001);
  // After the first frames have taught it how late sleeps wake, every frame lands within a spin
  // step of its deadline.
  for (size_t i = 30; i < iv.size(); ++i) ASSERT_NEAR(iv[i], kPeriod, 60'000) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Sleeps, FramePacerOversleep,
                         testing::Values(OversleepCase{"OnTime", 0, 4'000'000},
                                         OversleepCase{"LateBy300us", 300'000, 4'000'000},
                                         OversleepCase{"LateBy900usBusyFrames", 900'000, 14'000'000}),
                         [](const testing::TestParamInfo<OversleepCase>& i) { return std::string(i.param.name); });

TEST(FramePacer, SpinsOnlyForTheLastStretchOnAQuietMachine) {
  FakeTime t;
  t.oversleep = 50'000;
  auto p = t.pacer();
  intervals(t, p, std::vector<int64_t>(200, 2'000'000));
  int64_t spunBefore = t.spun;
  intervals(t, p, std::vector<int64_t>(100, 2'000'000));
  // Sleeps that wake 50 us late leave a spin of a few hundred microseconds, not a millisecond.
  EXPECT_LT((t.spun - spunBefore) / 100, 300'000);
  EXPECT_NEAR(static_cast<double>(p.slack()), 100000.0, 1000.0);
}

TEST(FramePacer, OneLateFrameIsMadeUpByTheNext) {
  FakeTime t;
  auto p = t.pacer();
  std::vector<int64_t> work(20, 3'000'000);
  work[10] = kPeriod + 5'000'000;  // one frame overruns by 5 ms
  auto iv = intervals(t, p, work);
  EXPECT_GT(iv[10], kPeriod + 4'000'000);
  EXPECT_LT(iv[11], kPeriod - 4'000'000);
  // Both frames together take two periods: the rhythm is kept.
  EXPECT_NEAR(iv[10] + iv[11], 2 * kPeriod, 60'000);
  EXPECT_EQ(p.reanchors(), 0u);
}

TEST(FramePacer, ALongStallStartsAFreshDeadlineInsteadOfABurst) {
  FakeTime t;
  auto p = t.pacer();
  std::vector<int64_t> work(20, 3'000'000);
  work[5] = 500'000'000;  // half a second away (a dragged window)
  auto iv = intervals(t, p, work);
  EXPECT_EQ(p.reanchors(), 1u);
  // The frames after the stall are paced again at once, not presented back to back.
  for (size_t i = 6; i < iv.size(); ++i) EXPECT_NEAR(iv[i], kPeriod, 60'000) << "frame " << i;
}

TEST(FramePacer, AFrameHeldByTheDisplayRestartsTheDeadline) {
  FakeTime t;
  auto p = t.pacer();
  p.wait();
  t.now += 40'000'000;
  p.heldByDisplay();
  EXPECT_EQ(p.deadline(), t.now + kPeriod);
  // A present that came back at once is well ahead of the deadline; one held to it is not.
  EXPECT_TRUE(p.ahead(kPeriod / 4));
  t.now += kPeriod - 1'000'000;
  EXPECT_FALSE(p.ahead(kPeriod / 4));
  t.now -= kPeriod - 1'000'000;
  t.now += 1'000'000;
  p.wait();
  EXPECT_GE(t.now, p.deadline() - kPeriod);
  EXPECT_LT(t.now - (p.deadline() - kPeriod), 60'000);
}

}  // namespace
