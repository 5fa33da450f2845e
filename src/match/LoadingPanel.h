#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The full-screen loading panel shown while the match leaves for another scene.
struct LoadingHandles {
  engine::Weak<engine::GameObject> root;
  KIT_HANDLES(root)
};

/// Builds it on the match canvas, hidden; it swallows every press while shown.
LoadingHandles buildLoadingPanel(engine::GameObject* screen);

}  // namespace velmora
