#pragma once
#include <cstdint>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Text.h"

namespace velmora {

struct DailyOfferPanel;

/// The daily offer: one of two one-time coin packs, leading on odd or even days of the month.
class DailyOfferController : public engine::Behaviour<DailyOfferController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  int32_t offer1Ads = 10, offer2Ads = 10;
  engine::Weak<engine::Text> offer1text, offer2text;
  static inline engine::ClassInstance<DailyOfferController> _instance;
  static DailyOfferController* instance() { return _instance.get(); }
  bool isOffer1 = false, isOffer2 = false;
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<engine::GameObject> offer1, offer2, offerComingSoon;

  /// The first pack's button: asks for a rewarded advert towards it.
  void SubscribeOffer1();
  /// The second pack's button.
  void SubscribeOffer2();
  /// Chooses the visible pack by the stored day's parity, stores today, redraws both counters.
  void settingText();
  /// What a completed advert does for the daily offers (pack 1 first).
  void serveRewardedAdvert();
  /// Shows the panel and redraws it in the same frame.
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const DailyOfferPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  enum class Pack { First, Second, ComingSoon };
  /// The pack a day of that parity leads with, given what is bought.
  static Pack packFor(int day);
  void requestAdvert(bool& marker);
};

}  // namespace velmora
