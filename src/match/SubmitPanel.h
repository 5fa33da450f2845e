#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The submit panel: the countdown, then both totals revealed, with the score card below.
struct SubmitPanel {
  engine::GameObject* panel = nullptr;
  /// The panel's own animator ("hideTimer", "hideScorePanel").
  engine::Animator* animator = nullptr;
  engine::GameObject* timer = nullptr;
  engine::Text* timerText = nullptr;
  engine::GameObject* scorePanel = nullptr;
  engine::Text* girlScoreText = nullptr;
  engine::Text* aiScoreText = nullptr;
  engine::Text* aiNameText = nullptr;
  /// Where the score card goes (below the totals).
  engine::GameObject* scoreCardMount = nullptr;

  /// Builds the panel under parent, hidden.
  static SubmitPanel build(engine::GameObject* parent);
};

}  // namespace velmora
