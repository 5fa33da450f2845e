#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// Returns the player's whole look to the model's own (the reset control): every worn item comes off.
class Reset : public engine::Behaviour<Reset> {
 public:
  using Renderer = engine::Weak<engine::SpriteRenderer>;
  using Object = engine::Weak<engine::GameObject>;

  Renderer top;
  Object defaultTop;
  Renderer bottom;
  Object defaultBottom;
  Renderer dress, shoes, purse, lipstick;
  Renderer eyeshadow, eyeshadow1, eyebrows, eyelashes, eyelashes1;
  Renderer necklace, earrings, earrings1, nosepins, hair;
  Renderer lens, lens1, blush, blush1;
  Renderer bracelet, headAccessory, scarf;

  void Start() override;
  /// Takes every worn item off and gives her her own face back.
  void ResetCharacterState();
};

}  // namespace velmora
