#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The hub's handles: its canvas, the coin counter, the play and model buttons, the first-time
/// panel and the two coming-soon buttons with their pop-ups.
struct HubPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Text* coins = nullptr;
  engine::Button* play = nullptr;
  engine::Button* model = nullptr;
  engine::GameObject* firstTimePanel = nullptr;
  engine::Animator* decorAnimator = nullptr;
  engine::GameObject* decorPopup = nullptr;
  engine::Animator* eventsAnimator = nullptr;
  engine::GameObject* eventsPopup = nullptr;
  /// Builds the hub under its own canvas.
  static HubPanel build();
};

}  // namespace velmora
