#pragma once
#include "engine/Routine.h"

namespace engine {

/// What woke the routine that is running now: the clock and target of its elapsed wait.
struct ResumeContext {
  WaitKind kind = WaitKind::None;
  double target = 0;
  bool valid = false;
};

/// The context of the routine being resumed on this thread.
ResumeContext& currentResumeContext();

}  // namespace engine
