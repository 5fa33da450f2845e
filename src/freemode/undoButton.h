#pragma once
#include "engine/Component.h"

namespace velmora::freemode {

/// Takes the whole look off: every worn-item key back to 0 and the model to its defaults.
class undoButton : public engine::Behaviour<undoButton> {
 public:
  void undoFunction();
};

}  // namespace velmora::freemode
