#pragma once
#include "engine/Component.h"

namespace velmora {

/// Loads the older game's scene by its path when its control is pressed.
class TemporaryPlayScript : public engine::Behaviour<TemporaryPlayScript> {
 public:
  /// Loads "Castavi/Scene/Game" (a build without that scene logs and ignores the request).
  void Play();
};

}  // namespace velmora
