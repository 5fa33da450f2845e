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

/// The layers a base model's look covers.
struct BaseModelLayers {
  engine::SpriteRenderer *body, *face, *lips, *eyebrows, *hair, *closedEye1, *closedEye2;
};

/// Shows base model `model` (0 to 3) on those layers: body, face, brows, hair and closed eyes from
/// its `sprites`, and its lips from `lips`. False, with a logged line, when a picture is missing;
/// the layers then keep the look they have.
bool wearBaseModel(const BaseModelLayers& layers, int model, const std::vector<std::string>& sprites,
                   const std::vector<std::string>& lips);

/// The sprites a model set's figure starts with: the set's own layers and the rig's defaults.
std::map<std::string, std::string> modelSetSprites(const std::string& set, const ModelRig& rig = ModelRig::get());

}  // namespace velmora
