#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"

namespace velmora::freemode {

/// The model's clothing layers and their defaults (the underwear shown when no top or trousers
/// are worn), and the take-off operations of the clothes lists.
class dressesFunctionality : public engine::Behaviour<dressesFunctionality> {
 public:
  static inline engine::ClassInstance<dressesFunctionality> instance;
  using Layer = engine::Weak<engine::Image>;
  using Effect = engine::Weak<engine::GameObject>;

  std::string DefaultshirtSprite;
  Layer defaultshirt;
  std::string DefaultpantSprite;
  Layer defaultpant;
  std::string selectedBg = "ui/item_slot_selected";
  std::string unselectedBg = "ui/item_slot";
  Layer fullDressSpriteTop, fullDressSpriteMid, fullDressSpriteBottom, shirtSpriteTop, pantSpriteTop, pantSpriteMid,
      pantSpriteBottom;
  Effect fullDressSpriteTopHeart, fullDressSpriteMidHeart, fullDressSpriteBottomHeart, shirtSpriteTopHeart,
      pantSpriteTopHeart, pantSpriteMidHeart, pantSpriteBottomHeart;
  Layer shoes;
  Effect shoesShine;
  Layer necklaces;
  Effect necklacesShine;
  Layer earrings;
  Effect earringsShine;

  /// Takes every full dress off: the defaults show.
  void fullDressss();
  /// Takes the top off.
  void shirt();
  /// Takes the trousers off.
  void pant();
  void shoess(int shoee);
  void necklace(int neck);
  void earring(int ear);

  void Awake() override;
  void Start() override;

 private:
  void clearClothes();
};

}  // namespace velmora::freemode
