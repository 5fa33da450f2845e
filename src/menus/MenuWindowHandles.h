#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace velmora {

/// The handles every menu window hands its panel: the root canvas, the container that
/// display/hide switch, and the close button.
struct MenuWindowHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Button> close;
};

}  // namespace velmora
