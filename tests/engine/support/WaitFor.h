#pragma once
// Waiting on background work in tests: a test never counts frames or milliseconds for a worker
// thread. It waits for the condition itself, with a deadline long enough for a loaded two-core
// machine under the sanitizers, and on time-out fails naming what was still pending.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

/// Generous: only a hang should ever reach it.
inline constexpr double kWorkerDeadlineSeconds = 60.0;

/// Calls step (a frame; when null, it yields to the other threads) until done holds or the deadline passes.
/// The failure names what was pending, as pending() describes it at the deadline.
inline ::testing::AssertionResult waitUntil(const std::function<bool()>& done,
                                            const std::function<std::string()>& pending,
                                            const std::function<void()>& step = {},
                                            double deadlineSeconds = kWorkerDeadlineSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(deadlineSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end)
      return ::testing::AssertionFailure() << "still pending after " << deadlineSeconds << " s: " << pending();
    if (step)
      step();
    else
      std::this_thread::yield();  // the threads being waited for run meanwhile
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
