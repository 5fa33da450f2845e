#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/RoutineContext.h"
#include "engine/World.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept {
  auto child = handle_;
  parent.promise().wait = WaitKind::Child;
  parent.promise().child = child;
  child.promise().parent = parent;
  // Run the awaited routine at once, up to its first suspension.
  return child;
}

void Routine::await_resume() const {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(std::exchange(handle_.promise().exception, nullptr));
}

// The routine ends; the awaiting routine receives the exception, or the scheduler reports it.
void RoutinePromise::unhandled_exception() { exception = std::current_exception(); }

namespace {
void suspendOn(RoutinePromise& p, WaitKind kind, double seconds) {
  World& w = World::current();
  const ResumeContext& ctx = currentResumeContext();
  double now = kind == WaitKind::RealTime ? w.unscaledTime() : w.time();
  // A wait that follows directly on an elapsed wait of the same clock counts from that wait's
  // target, so chains of short waits keep their authored total despite frame granularity.
  double base = (ctx.valid && ctx.kind == kind) ? ctx.target : now;
  p.wait = kind;
  p.target = base + seconds;
  p.suspendFrame = w.frameCount();
}
}  // namespace

void Seconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  suspendOn(h.promise(), WaitKind::GameTime, seconds);
}
void RealSeconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  suspendOn(h.promise(), WaitKind::RealTime, seconds);
}
void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  h.promise().wait = WaitKind::NextFrame;
  h.promise().suspendFrame = World::current().frameCount();
}

}  // namespace engine
