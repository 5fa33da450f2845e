#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The stage-clear panel: three stars, the quote, next level and home.
struct StageClearHandles {
  kit::PanelHandles panel;
  engine::Weak<engine::GameObject> root, starsRow;
  std::vector<engine::Weak<engine::Image>> stars;
  engine::Weak<engine::Text> quote;
  /// What earned each star (and what the missing ones need).
  engine::Weak<engine::Text> reasons;
  engine::Weak<engine::Button> next, home;
  KIT_HANDLES(root, starsRow, stars, quote, reasons, next, home)
};

/// Builds the panel, hidden.
StageClearHandles buildStageClearPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
