#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace velmora::freemode {

/// Keeps the toast's picture shown exactly while its message object is active.
class toast : public engine::Behaviour<toast> {
 public:
  engine::Weak<engine::GameObject> OpenToast;
  engine::Weak<engine::GameObject> toastObject;
  void Update() override;
};

}  // namespace velmora::freemode
