#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"

namespace velmora {

/// Only registers itself as the class-wide instance.
class CameraController : public engine::Behaviour<CameraController> {
 public:
  static inline engine::ClassInstance<CameraController> _instance;
  /// The registered one; with none registered, the loaded scenes are searched and the one found
  /// is registered.
  static CameraController* instance();
  void Awake() override;
};

}  // namespace velmora
