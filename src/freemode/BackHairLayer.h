#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// The back part of the hair the model shows, drawn under her body and clothes: the sprite of
/// the first shown hair layer with "_back" added, or nothing when that hair has no back part.
class BackHairLayer : public engine::Behaviour<BackHairLayer> {
 public:
  /// The hair layers it follows, the one drawn on top first (the worn hair, then her own).
  std::vector<engine::Weak<engine::Image>> sources;

  /// Sets the layer's image from the sources as they are now.
  void resolve();
  void LateUpdate() override { resolve(); }

 private:
  std::string lastSource_;
};

}  // namespace velmora::freemode
