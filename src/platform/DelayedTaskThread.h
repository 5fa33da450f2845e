#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace platform {

/// A worker thread that runs tasks after a delay, in order of due time (ties in posting order).
///
/// It must not be stopped or destroyed from one of its own tasks.
class DelayedTaskThread {
 public:
  DelayedTaskThread();
  /// Stops the thread; tasks not yet due are dropped.
  ~DelayedTaskThread();
  DelayedTaskThread(const DelayedTaskThread&) = delete;
  DelayedTaskThread& operator=(const DelayedTaskThread&) = delete;

  /// Runs task on the worker delaySeconds of real time from now; callable from any thread.
  void post(double delaySeconds, std::function<void()> task);
  /// Stops the thread after the task running now, if any; later posts are dropped.
  void stop();
  /// The worker's thread id.
  std::thread::id id() const { return _thread.get_id(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Item {
    Clock::time_point due;
    std::uint64_t order;
    std::function<void()> task;
    bool operator>(const Item& o) const { return due != o.due ? due > o.due : order > o.order; }
  };

  void run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> _items;
  std::uint64_t _order = 0;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace platform
