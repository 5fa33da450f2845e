#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Button.h"

namespace velmora::freemode {

/// The undo control of the game scene and its history pictures, one shown per list.
class undoRedo : public engine::Behaviour<undoRedo> {
 public:
  static inline engine::ClassInstance<undoRedo> instance;
  engine::Weak<engine::Button> undoButton;
  std::vector<engine::Weak<engine::GameObject>> listOfItems;
  void Awake() override;
};

}  // namespace velmora::freemode
