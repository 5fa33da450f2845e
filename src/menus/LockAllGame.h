#pragma once
#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// Premium switch: relocks the game and lets ordinary adverts show again.
class LockAllGame : public engine::Behaviour<LockAllGame> {
 public:
  static inline engine::RunWideInstance<LockAllGame> _instance;
  /// The run's switch (registered, else found in the loaded scenes).
  static LockAllGame* instance() { return _instance.get(); }
  /// Clears the all-unlocked flag and deletes "DoNotShowAds".
  void LockCompleteGame();
  void Awake() override;
};

}  // namespace velmora
