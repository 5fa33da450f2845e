#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The hub's handles: its canvas, the play and model buttons, the first-time panel and the two
/// coming-soon buttons with their pop-ups.
struct HubPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Button> play;
  engine::Weak<engine::Button> model;
  engine::Weak<engine::GameObject> firstTimePanel;
  engine::Weak<engine::Animator> decorAnimator;
  engine::Weak<engine::GameObject> decorPopup;
  engine::Weak<engine::Animator> eventsAnimator;
  engine::Weak<engine::GameObject> eventsPopup;
  KIT_HANDLES(root, container, play, model, firstTimePanel, decorAnimator, decorPopup, eventsAnimator, eventsPopup)
  /// Builds the hub under its own canvas.
  static HubPanel build();
};

}  // namespace velmora
