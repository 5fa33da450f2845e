#pragma once
#include <cstdint>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

struct PremiumOfferPanel;

/// The premium offer: enough watched adverts unlock every item and switch ordinary adverts off
/// for a week of play.
class PremiumOfferController : public engine::Behaviour<PremiumOfferController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  int32_t premiumofferAds = 10;
  engine::Weak<engine::Text> premiumoffertext;
  engine::Weak<engine::Button> subscriptionBtn;
  static inline engine::ClassInstance<PremiumOfferController> _instance;
  static PremiumOfferController* instance() { return _instance.get(); }
  bool isPremium = false;
  engine::Weak<engine::GameObject> containerGO;

  /// The premium button: asks for a rewarded advert towards the unlock.
  void premiumOffer();
  /// Locks or unlocks the game by the counter and redraws it.
  void settingText();
  /// What a completed advert does for the premium offer.
  void serveRewardedAdvert();
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const PremiumOfferPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  static void startWeek();
};

}  // namespace velmora
