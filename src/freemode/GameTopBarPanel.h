#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The game scene's top bar: home, settings, the undo control with its history pictures, the
/// reset of the whole look, the two panel buttons, preview and submit, and the level heading.
struct GameTopBarHandles {
  using Obj = engine::Weak<engine::GameObject>;
  Obj root;
  engine::Weak<engine::Button> undo;
  std::vector<Obj> undoHistory;
  Obj makeupBtn, dressupBtn, previewBtn, submitBtn;
  engine::Weak<engine::Text> subChapter;
  KIT_HANDLES(root, undo, undoHistory, makeupBtn, dressupBtn, previewBtn, submitBtn, subChapter)
};

/// Builds the top bar along the top edge of a canvas.
GameTopBarHandles buildGameTopBarPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
