#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The mini game's board: the piece to find, three choices and the score.
struct StyleMatchHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Image> target;
  std::vector<engine::Weak<engine::Image>> choices;
  engine::Weak<engine::Text> score;
  KIT_HANDLES(root, target, choices, score)
};
/// Builds the board over a canvas.
StyleMatchHandles buildStyleMatchPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
