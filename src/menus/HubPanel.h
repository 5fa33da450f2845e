#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The hub's handles: its canvas, the play and model buttons, the grid of panel buttons, the
/// first-time panel with its two buttons and the two coming-soon buttons with their pop-ups.
struct HubPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Button> play;
  engine::Weak<engine::Button> model;
  engine::Weak<engine::Button> profile;
  engine::Weak<engine::Button> settings;
  engine::Weak<engine::Button> stats;
  engine::Weak<engine::Button> shop;
  engine::Weak<engine::Button> daily;
  engine::Weak<engine::Button> premium;
  engine::Weak<engine::Button> decor;
  engine::Weak<engine::Button> events;
  engine::Weak<engine::Button> levels;
  engine::Weak<engine::Button> rateUs;
  engine::Weak<engine::Button> exit;
  engine::Weak<engine::GameObject> firstTimePanel;
  engine::Weak<engine::Button> firstTimeStart;
  engine::Weak<engine::Button> firstTimeLater;
  engine::Weak<engine::Animator> decorAnimator;
  engine::Weak<engine::GameObject> decorPopup;
  engine::Weak<engine::Animator> eventsAnimator;
  engine::Weak<engine::GameObject> eventsPopup;
  KIT_HANDLES(root, container, play, model, profile, settings, stats, shop, daily, premium, decor, events, levels,
              rateUs, exit, firstTimePanel, firstTimeStart, firstTimeLater, decorAnimator, decorPopup, eventsAnimator,
              eventsPopup)
  /// Builds the hub under its own canvas.
  static HubPanel build();
};

}  // namespace velmora
