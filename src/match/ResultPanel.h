#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The win or the lose panel's handles, with the veil behind it.
struct ResultHandles {
  engine::Weak<engine::GameObject> root;
  /// The veil over the models (its own object: it lies below the score card).
  engine::Weak<engine::GameObject> background;
  /// The veil's panel group (the win or lose overlay fades it).
  engine::Weak<engine::CanvasGroup> backgroundGroup;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> rewardText;
  engine::Weak<engine::Text> coinsText;
  engine::Weak<engine::Button> homeButton;
  engine::Weak<engine::Text> homeText;
  /// Save photo, under the card: saves the look as a photo (ResultPhoto.save).
  engine::Weak<engine::Button> photoButton;
  KIT_HANDLES(root, background, backgroundGroup, title, rewardText, coinsText, homeButton, homeText, photoButton)
};

/// Builds the veil under `veils` and the panel on the match canvas, both hidden. The button has
/// no action of its own: the match controller adds Home, or the milestone's reward, at the result.
/// Save photo, below the card, saves the look on the model.
ResultHandles buildResultPanel(engine::GameObject* veils, engine::GameObject* screen, bool won);

}  // namespace velmora
