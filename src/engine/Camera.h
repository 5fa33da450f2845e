#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// An orthographic camera: how many world units half the screen height shows, and the clear colour.
class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::rgba(0, 0, 0);
};

}  // namespace engine
