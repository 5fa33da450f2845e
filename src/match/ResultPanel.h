#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The win or the lose panel of a match, with its veil behind it.
struct ResultPanel {
  engine::GameObject* panel = nullptr;
  /// The veil drawn over the models (its own object: it is placed below the score card).
  engine::GameObject* background = nullptr;
  engine::Text* title = nullptr;
  engine::Text* coinsText = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Button* homeButton = nullptr;
  engine::Text* homeText = nullptr;

  /// Builds the veil under `veilParent` and the panel under `parent`, both hidden.
  static ResultPanel build(engine::GameObject* veilParent, engine::GameObject* parent, bool won);
};

}  // namespace velmora
