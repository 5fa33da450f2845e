#pragma once
#include <cstdint>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Text.h"

namespace velmora {

struct ShopPanel;

/// The shop: four coin packs, each paid after a number of watched adverts and then offered again.
class ShopController : public engine::Behaviour<ShopController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  int32_t _2DollarOfferAds = 5, _4DollarOfferAds = 10, _15DollarOfferAds = 15, _25DollarOfferAds = 25;
  engine::Weak<engine::Text> _2Text, _4Text, _15Text, _25Text;
  static inline engine::ClassInstance<ShopController> _instance;
  static ShopController* instance() { return _instance.get(); }
  bool is2DollarOffer = false, is4DollarOffer = false, is15DollarOffer = false, is25DollarOffer = false;
  engine::Weak<engine::GameObject> containerGO;

  /// The first pack's button: asks for a rewarded advert towards it.
  void _2DollarOffer();
  /// The second pack's button.
  void _4DollarOffer();
  /// The third pack's button.
  void _15DollarOffer();
  /// The fourth pack's button.
  void _25DollarOffer();
  /// Redraws the four counters.
  void settingText();
  /// What a completed advert does for the shop: advances every requested pack, paying out at its target.
  void serveRewardedAdvert();
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const ShopPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  void requestAdvert(bool& marker);
};

}  // namespace velmora
