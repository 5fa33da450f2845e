#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The exit panel's handles.
struct ExitPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Button> quit;
  engine::Weak<engine::Button> stay;
  engine::Weak<engine::Button> close;
  KIT_HANDLES(root, container, quit, stay, close)
  /// Builds the panel: a question, Quit and Stay.
  static ExitPanel build();
};

}  // namespace velmora
