#pragma once
#include <map>
#include <string>
#include <vector>

#include "catalog/LevelData.h"
#include "engine/assets/AssetCache.h"
#include "match/ModelRig.h"

namespace velmora {

/// The sprites the match's first frames draw, in reference pixels at the sizes the match draws
/// them: the level's background, the chosen model's layers (the rig's, at the dressing height),
/// the dressing screen's bar and item slots, and the first category's item icons.
std::vector<engine::SpriteRequest> matchOpeningSprites(const LevelsSO& level, int modelCharacter,
                                                       const ModelRig& rig = ModelRig::get());

/// The layers the player's figure shows once the match has started, by slot, for a stored model
/// character: its model set's, with a base model's own pieces (characters 0 to 3) put on.
std::map<std::string, std::string> playerFigureSprites(int modelCharacter, const ModelRig& rig = ModelRig::get());

/// Every category's item icons of a level, at the size a wardrobe slot draws them.
std::vector<engine::SpriteRequest> wardrobeIconSprites(const LevelsSO& level);

/// The model set's art name ("model1", "dark", ...) the stored model character chooses.
std::string modelSetFor(int modelCharacter);

/// The level the next or current match plays: the stored choice when playable, else level 0;
/// none when the library holds no level.
const LevelsSO* playedLevel();

/// The opponent the versus panel shows, as the match's top bar will show her.
struct RivalLook {
  std::string avatar;
  std::string name;
};

/// Makes the opening of the match the profile is about to play ready while the versus panel
/// shows: asks the raster workers for its opening sprites (its chosen level and model set) and
/// every wardrobe icon of the level, and, over the next frames, for everything the dressing
/// screen draws (built hidden, with `rival` on its top bar, gathered and removed again) and
/// renders its texts, a few a frame. Does nothing without background rasterization.
void prefetchMatchOpening(const RivalLook& rival = {});

/// Texts of the dressing screen still to render from the last prefetchMatchOpening (0 when done).
int matchOpeningTextsPending();

/// Every category's icons of the level the profile plays (for AssetCache::prefetchAhead).
std::vector<engine::SpriteRequest> playedWardrobeIcons();

}  // namespace velmora
