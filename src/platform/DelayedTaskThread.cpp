/*
 * Runs delayed tasks one at a time on a single worker that sleeps until the earliest is due.
 * Posting and stopping change shared state under the mutex and then wake the worker, which checks
 * that state afresh on each pass of its loop.
 */
#include "platform/DelayedTaskThread.h"

#include "platform/Log.h"

namespace platform {

// _thread is the last member declared, so the mutex, queue and flag exist before run() uses them.
DelayedTaskThread::DelayedTaskThread() : _thread([this] { run(); }) {}

DelayedTaskThread::~DelayedTaskThread() { stop(); }

void DelayedTaskThread::post(double delaySeconds, std::function<void()> task) {
  if (delaySeconds < 0) delaySeconds = 0;
  const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(delaySeconds));
  {
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _items.push({due, _order++, std::move(task)});
  }
  // The new task may be due before the one the worker is waiting for, so it has to look again.
  _wake.notify_one();
}

void DelayedTaskThread::stop() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  // No longer joinable after the first call, so the destructor can follow an explicit stop().
  if (_thread.joinable()) _thread.join();
}

void DelayedTaskThread::run() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    if (_items.empty()) {
      _wake.wait(lock);
      continue;
    }
    // A copy: posts made while waiting may reallocate the queue under a reference to its top.
    const Clock::time_point due = _items.top().due;
    if (due > Clock::now()) {
      _wake.wait_until(lock, due);
      continue;
    }
    // top() is const, hence the cast. Moving the task out leaves due and order, the only fields
    // compared, intact for pop().
    auto task = std::move(const_cast<Item&>(_items.top()).task);
    _items.pop();
    // Tasks run unlocked so that they can post further tasks.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      logMessage(std::string("ads: an advert event handler threw: ") + e.what());
    } catch (...) {
      logMessage("ads: an advert event handler threw");
    }
    lock.lock();
  }
}

}  // namespace platform
