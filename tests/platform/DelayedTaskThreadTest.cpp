#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/support/WaitFor.h"
#include "platform/DelayedTaskThread.h"

using platform::DelayedTaskThread;

TEST(DelayedTaskThread, RunsTasksByDueTimeThenPostingOrderWhilePostsKeepArriving) {
  DelayedTaskThread worker;
  std::mutex mutex;
  std::vector<int> ran;
  auto record = [&](int n) {
    return [&, n] {
      std::lock_guard lock(mutex);
      ran.push_back(n);
    };
  };
  auto count = [&] {
    std::lock_guard lock(mutex);
    return ran.size();
  };
  // The worker waits for the late task while many more arrive and grow its queue. The late
  // task's delay is far beyond what posting the others can take, however loaded the machine;
  // a first task that is due at once shows the worker has gone back to waiting for it.
  worker.post(2.0, record(1000));
  worker.post(0.0, record(-1));
  ASSERT_TRUE(test_support::waitUntil([&] { return count() == 1; }, [] { return "the task due at once"; }));
  for (int i = 0; i < 500; ++i) worker.post(0.05, record(i));
  ASSERT_TRUE(test_support::waitUntil([&] { return count() == 502; },
                                      [&] { return std::to_string(502 - count()) + " of 502 tasks"; }));
  std::vector<int> expected{-1};
  for (int i = 0; i < 500; ++i) expected.push_back(i);
  expected.push_back(1000);
  EXPECT_EQ(ran, expected);

  // stop() joins the worker: whatever is posted later can never run, so there is nothing to
  // wait for.
  worker.stop();
  worker.post(0.0, record(-2));
  EXPECT_EQ(count(), 502u) << "nothing runs after stop";
}
