#pragma once
#include "engine/Component.h"

namespace engine {

/// Multiplies the opacity of everything below it; can make a whole panel non-interactive.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
