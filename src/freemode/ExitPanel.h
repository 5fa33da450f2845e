#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Panel.h"

namespace velmora::freemode {

/// The exit question: a plain panel (its root is what the menu shows and hides).
using ExitHandles = kit::PanelHandles;
/// Builds the exit panel, hidden.
ExitHandles buildExitPanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
