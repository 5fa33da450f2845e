#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The three mystery boxes (full dress, top, trousers) and the panel that shows what one held.
struct MysteryBoxHandles {
  engine::Weak<engine::GameObject> root;
  std::vector<engine::Weak<engine::Button>> boxes;
  engine::Weak<engine::GameObject> itemFound;
  engine::Weak<engine::Image> itemPicture;
  KIT_HANDLES(root, boxes, itemFound, itemPicture)
};

/// Builds the boxes down the left edge of a parent and the found-item panel on the canvas.
MysteryBoxHandles buildMysteryBoxPanel(engine::GameObject* parent, engine::GameObject* canvas);

}  // namespace velmora::freemode
