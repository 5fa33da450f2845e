#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The submit screen's handles: the countdown, the two totals revealed after it, and the place
/// of the score card below them. Its animator plays "hideTimer" and "hideScorePanel".
struct SubmitHandles {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::Animator> animator;
  engine::Weak<engine::GameObject> timer;
  engine::Weak<engine::Text> timerText;
  engine::Weak<engine::GameObject> scorePanel;
  engine::Weak<engine::Text> girlScoreText;
  engine::Weak<engine::Text> aiScoreText;
  engine::Weak<engine::Text> aiName;
  engine::Weak<engine::Image> aiAvatar;
  engine::Weak<engine::GameObject> scoreCardMount;
  KIT_HANDLES(root, animator, timer, timerText, scorePanel, girlScoreText, aiScoreText, aiName, aiAvatar, scoreCardMount)
};

/// Builds the submit screen on the match canvas, hidden.
SubmitHandles buildSubmitPanel(engine::GameObject* screen);

}  // namespace velmora
