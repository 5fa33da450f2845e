#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// Premium switch: unlocks the whole game and switches ordinary adverts off.
class UnlockAllGame : public engine::Behaviour<UnlockAllGame> {
 public:
  static inline engine::RunWideInstance<UnlockAllGame> _instance;
  /// The run's switch (registered, else found in the loaded scenes).
  static UnlockAllGame* instance() { return _instance.get(); }
  /// Writes "DoNotShowAds" and sets the all-unlocked flag.
  void UnlockCompleteGame();
  void Awake() override;
};

}  // namespace velmora
