#pragma once
#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// The right-hand piece of a two-sided layer (eye shadow, lashes, blush, earrings): it shows
/// whatever the left piece shows, at its own place.
class MirrorLayer : public engine::Behaviour<MirrorLayer> {
 public:
  engine::Weak<engine::Image> source;
  void LateUpdate() override;
};

}  // namespace velmora::freemode
