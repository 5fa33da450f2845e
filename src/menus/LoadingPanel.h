#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The versus panel's handles: both contestants and the versus animation.
struct LoadingPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* container = nullptr;
  engine::Animator* animator = nullptr;
  engine::Image* opponentImage = nullptr;
  engine::Text* opponentName = nullptr;
  engine::Text* playerName = nullptr;
  /// Builds the full-screen versus panel, hidden.
  static LoadingPanel build();
};

}  // namespace velmora
