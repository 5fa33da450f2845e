#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// The level's background on the match stage. It is drawn by a sprite renderer, under the
/// models; the wardrobe panel sets the background through an image (`source`, never drawn
/// itself: it is outside every canvas), whose sprite this copies to the renderer. The camera
/// shades it while it frames the face.
class StageBackdrop : public engine::Behaviour<StageBackdrop> {
 public:
  engine::Weak<engine::Image> source;
  engine::Weak<engine::SpriteRenderer> target;

  /// Copies a changed background at once (also done every frame after the updates).
  void sync();
  /// Darkens the drawn background by this share (0: as painted, 1: black); its alpha is kept.
  void setShade(float shade);
  /// The share it is darkened by now.
  float shade() const { return shade_; }
  void Start() override { sync(); }
  void LateUpdate() override { sync(); }

 private:
  float shade_ = 0;
};

}  // namespace velmora
