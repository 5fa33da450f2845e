#pragma once
#include "engine/GameObject.h"
#include "scenes/kit/Bind.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The versus panel's handles: both contestants and the versus animation.
struct LoadingPanel {
  engine::Weak<engine::GameObject> root;
  engine::Weak<engine::GameObject> container;
  engine::Weak<engine::Animator> animator;
  engine::Weak<engine::Image> opponentImage;
  engine::Weak<engine::Text> opponentName;
  engine::Weak<engine::Text> playerName;
  KIT_HANDLES(root, container, animator, opponentImage, opponentName, playerName)
  /// Builds the full-screen versus panel, hidden.
  static LoadingPanel build();
};

}  // namespace velmora
