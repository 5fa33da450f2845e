#pragma once
#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace velmora {

/// Starts its sound source when its scene starts.
class play : public engine::Behaviour<play> {
 public:
  engine::Weak<engine::AudioSource> playthis;
  void Start() override;
};

}  // namespace velmora
