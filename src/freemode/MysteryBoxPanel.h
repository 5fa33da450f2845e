#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The three mystery boxes (full dress, top, trousers) and the panel that shows what one held.
struct MysteryBoxHandles {
  engine::Weak<engine::GameObject> root;
  std::vector<engine::Weak<engine::Button>> boxes;
  engine::Weak<engine::GameObject> itemFound;
  engine::Weak<engine::Image> itemPicture;
  /// The found item's name under the title.
  engine::Weak<engine::Text> itemName;
  KIT_HANDLES(root, boxes, itemFound, itemPicture, itemName)
};

/// Builds the boxes down the left edge of a parent and the found-item panel on the canvas: the
/// item's name, its picture large over a glow with sparkles, and how to wear it.
MysteryBoxHandles buildMysteryBoxPanel(engine::GameObject* parent, engine::GameObject* canvas);

}  // namespace velmora::freemode
