#pragma once
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "scenes/kit/Bind.h"

namespace velmora {

/// The first-match tutorial's pointing hand on its own top canvas, and the object that carries
/// the tutorial; both start hidden (the match controller shows them on the first match).
struct TutorialPointerPanelHandles {
  /// The top canvas's animator: its states move the hand from step to step.
  engine::Weak<engine::Animator> topCanvas;
  engine::Weak<engine::GameObject> hand;
  engine::Weak<engine::GameObject> script;
  KIT_HANDLES(topCanvas, hand, script)

  /// Builds the canvas as a root of the scene being built.
  static TutorialPointerPanelHandles build();
};

}  // namespace velmora
