#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "looks/LookRecord.h"

namespace velmora {

/// Builds, under `parent`, a picture of the look sized to `size` (reference units) and centred
/// in it: the level's background, the model with every item of the record that still exists,
/// and, when `withCaption`, the level name, the player's name and both scores. Items that no
/// longer exist are left out and listed in `missing`. The picture carries its own canvas (it
/// joins the canvas it is built in, if any), so it draws in hierarchy order wherever it sits.
/// Sprites rasterise through the asset cache at their draw size (placeholders until ready), so
/// building 50 of them never blocks a frame.
engine::GameObject* buildLookPicture(engine::GameObject* parent, const LookRecord& look, engine::Vec2 size,
                                     bool withCaption, std::vector<LookItem>* missing = nullptr);

/// The model set a profile model is drawn with ("model1", "dark", ...), as the match chooses it.
const char* lookModelSet(int model);

}  // namespace velmora
