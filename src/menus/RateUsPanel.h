#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The rate-us panel's handles.
struct RateUsPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Button> rate;
  engine::Weak<engine::Button> later;
  engine::Weak<engine::Button> close;
  KIT_HANDLES(root, container, rate, later, close)
  /// Builds the panel: a question, Rate now and Later.
  static RateUsPanel build();
};

}  // namespace velmora
