#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {

/// The level's objective card and its heading strip.
struct ObjectiveHandles {
  engine::Weak<engine::GameObject> root, heading;
  engine::Weak<engine::Text> objectives, name, headingText, body;
  KIT_HANDLES(root, heading, objectives, name, headingText, body)
};

/// Builds the objective card (it slides in with "showObjectivesPanel").
ObjectiveHandles buildObjectivePanel(engine::GameObject* canvas);

}  // namespace velmora::freemode
