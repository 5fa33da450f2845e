#pragma once
#include "engine/Component.h"

namespace velmora::freemode {

/// Plays the mystery-box sound while the found item is on show.
class mysteryItemFoundSound : public engine::Behaviour<mysteryItemFoundSound> {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora::freemode
