#pragma once
#include "engine/Component.h"
#include "wardrobe/ModelLayers.h"

namespace velmora {

/// Returns the player's whole look to the model's own (the reset control): every worn item comes off.
class Reset : public engine::Behaviour<Reset>, public ModelLayers {
 public:
  Renderer bracelet, headAccessory, scarf;

  void Start() override;
  /// Takes every worn item off and gives her her own face back.
  void ResetCharacterState();
};

}  // namespace velmora
