#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite in the scene (not UI): drawn into its object's rectangle, sorted by `order`.
class SpriteRenderer : public Behaviour<SpriteRenderer, Graphic> {
 public:
  SpriteRenderer() { raycastTarget = false; }
  /// Sprite id; empty draws nothing.
  std::string sprite;
  /// Sorting order among sprite renderers (higher draws later, on top).
  int order = 0;
  bool flipX = false;

  void draw(RenderContext& ctx) override;
};

}  // namespace engine
