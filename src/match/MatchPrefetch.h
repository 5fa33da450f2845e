#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "match/LevelData.h"
#include "match/ModelRig.h"

namespace velmora {

/// The sprites the match's first frames draw, in reference pixels at the sizes the match draws
/// them: the level's background, the chosen model set's layers (the rig's, at the dressing
/// height), the dressing screen's bar and item slots, and the first category's item icons.
std::vector<engine::SpriteRequest> matchOpeningSprites(const LevelsSO& level, const std::string& modelSet,
                                                       const ModelRig& rig = ModelRig::get());

/// Every category's item icons of a level, at the size a wardrobe slot draws them.
std::vector<engine::SpriteRequest> wardrobeIconSprites(const LevelsSO& level);

/// The model set's art name ("model1", "dark", ...) the stored model character chooses.
std::string modelSetFor(int modelCharacter);

/// Asks the raster workers for the opening sprites of the match the profile is about to play
/// (its chosen level and model set). Does nothing without background rasterization.
void prefetchMatchOpening();

/// Every category's icons of the level the profile plays (for AssetCache::prefetchAhead).
std::vector<engine::SpriteRequest> playedWardrobeIcons();

}  // namespace velmora
