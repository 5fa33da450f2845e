/*
 * Posts tasks with different delays from the test thread and records the order in which the worker
 * runs them. Equal delays must keep posting order, and a post after stop must be dropped.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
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
  // The worker waits for the late task while many more arrive and grow its queue.
  worker.post(0.15, record(1000));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // These fall due at about 0.02 + 0.05 = 0.07 s, ahead of the task posted first for 0.15 s, so
  // 1000 must come last.
  for (int i = 0; i < 500; ++i) worker.post(0.05, record(i));
  ASSERT_TRUE(platform_test::waitFor([&] {
    std::lock_guard lock(mutex);
    return ran.size() == 501;
  }));
  std::vector<int> expected;
  for (int i = 0; i < 500; ++i) expected.push_back(i);
  expected.push_back(1000);
  EXPECT_EQ(ran, expected);

  worker.stop();
  worker.post(0.0, record(-1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::lock_guard lock(mutex);
  EXPECT_EQ(ran.size(), 501u) << "nothing runs after stop";
}
