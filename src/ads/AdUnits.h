#pragma once
#include <optional>
#include <string>

#include "ads/AdIds.h"
#include "catalog/AssetRoot.h"
#include "platform/ScriptedAdNetwork.h"

namespace velmora {

/// Tells the scripted network which unit id is which kind and tier, so it can be driven by tier.
void registerUnitTiers(platform::ScriptedAdNetwork& network, const Ad_Ids& ids);

/// Loads the game's advert unit asset from the asset folder; none (with a logged line naming the
/// file and field) when it is missing or malformed, and the game runs without adverts.
std::optional<Ad_Ids> loadGameAdIds();

}  // namespace velmora
