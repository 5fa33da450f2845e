#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace velmora {

/// Holds the category tab objects the wardrobe hides when a level leaves a category empty.
class DisableButtonsWithZeroItems : public engine::Behaviour<DisableButtonsWithZeroItems> {
 public:
  using Object = engine::Weak<engine::GameObject>;
  static inline engine::ClassInstance<DisableButtonsWithZeroItems> instance;

  Object bottom, dress, earrings, eyebrows, eyeliner, eyelashes, eyeshadow, hair, headaccessory, lens, lipstick,
      necklace, nosepins, purse, shoes, tops;

  void Awake() override { instance = this; }
};

}  // namespace velmora
