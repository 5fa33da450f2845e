#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, GameTime, RealTime, Child };

struct RoutinePromise;

/// A timed behaviour written as a C++20 coroutine. Move-only; it owns its frame until it is
/// handed to Component::StartCoroutine, or awaited by another routine (`co_await Other();`).
class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      // The frame this routine held dies with the assignment, never leaks.
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the frame (used by the scheduler).
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  /// Awaiting a routine runs it inline; the awaiting routine continues when it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
  /// Rethrows what the awaited routine threw and did not catch, so its caller can catch it.
  void await_resume() const;

 private:
  Handle handle_;
};

/// The coroutine state of a Routine: what it waits for and its place in a chain of awaits.
struct RoutinePromise {
  WaitKind wait = WaitKind::None;
  double target = 0;
  uint64_t suspendFrame = 0;
  std::coroutine_handle<RoutinePromise> child;
  std::coroutine_handle<RoutinePromise> parent;
  /// What the routine threw and did not catch; handed to the awaiting routine, or reported.
  std::exception_ptr exception;

  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
      // Hand control straight back to the routine that awaited this one.
      auto p = h.promise().parent;
      if (p) {
        p.promise().child = {};
        p.promise().wait = WaitKind::None;
        return p;
      }
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

/// Waits this many seconds of game time (scaled by the time scale).
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real time (not scaled).
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

/// Waits until the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
