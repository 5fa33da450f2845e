#pragma once
#include <string>
#include <vector>

#include "match/GameController.h"
#include "match/ModelFigure.h"
#include "match/ModelRig.h"
#include "match/References.h"

namespace velmora {

/// Points a registry at the player's and the opponent's figures and the rig's default sprites.
/// Returns the registry fields left unset (a slot the rig lacks), empty when all are bound.
std::vector<std::string> bindModelSet(References& registry, const ModelFigure& girl, const ModelFigure& opponent,
                                      const ModelRig& rig = ModelRig::get());

/// Fills the match controller's base-model sprite arrays from the rig.
void authorBaseModels(GameController& controller, const ModelRig& rig = ModelRig::get());

/// The sprites a model set's figure starts with: the set's own layers and the rig's defaults.
std::map<std::string, std::string> modelSetSprites(const std::string& set, const ModelRig& rig = ModelRig::get());

}  // namespace velmora
