#pragma once
#include "engine/Component.h"

namespace velmora {

/// Keeps exactly sceneWidth world units visible across the screen.
class CameraViewportHandler : public engine::Behaviour<CameraViewportHandler> {
 public:
  float sceneWidth = 10.0f;
  void Start() override;
  void Update() override;

 private:
  engine::Weak<engine::Component> _camera;
};

}  // namespace velmora
