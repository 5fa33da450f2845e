#pragma once
#include "engine/Instance.h"
#include "match/FadedOverlay.h"

namespace velmora {

/// The lose overlay; only looked up by the match.
class GameOverController : public engine::Behaviour<GameOverController, FadedOverlay> {
 public:
  static inline engine::ClassInstance<GameOverController> _instance;
  /// The registered overlay; with none registered, the loaded scenes are searched and the one
  /// found is registered.
  static GameOverController* instance();

  void Awake() override;
};

}  // namespace velmora
