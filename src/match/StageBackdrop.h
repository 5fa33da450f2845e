#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// The level's background on the match stage. It is drawn by a sprite renderer, under the
/// models; the wardrobe panel sets the background through an image (`source`, never drawn
/// itself: it is outside every canvas), whose sprite this copies to the renderer.
class StageBackdrop : public engine::Behaviour<StageBackdrop> {
 public:
  engine::Weak<engine::Image> source;
  engine::Weak<engine::SpriteRenderer> target;

  /// Copies a changed background at once (also done every frame after the updates).
  void sync();
  void Start() override { sync(); }
  void LateUpdate() override { sync(); }
};

}  // namespace velmora
