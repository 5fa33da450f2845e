#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Panel.h"

namespace velmora::freemode {

/// The mode choice (free play, the story levels or the mini game): a plain panel.
using ModeHandles = kit::PanelHandles;
/// Builds the mode panel, hidden.
ModeHandles buildModePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
