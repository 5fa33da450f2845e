#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/kit/Panel.h"

namespace velmora::freemode {

/// The content of a free-mode pop-up: a "Rows" column filling the panel's body, its rows one under
/// the other at the normal gap and centred.
engine::LayoutGroup* centredRows(const kit::PanelHandles& panel);
/// A row of small buttons side by side, centred, as wide as a small panel.
engine::LayoutGroup* buttonRow(engine::GameObject* parent, const std::string& name);

}  // namespace velmora::freemode
