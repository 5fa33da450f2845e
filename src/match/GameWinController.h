#pragma once
#include "engine/Instance.h"
#include "match/FadedOverlay.h"

namespace velmora {

/// The win overlay; only looked up by the match.
class GameWinController : public engine::Behaviour<GameWinController, FadedOverlay> {
 public:
  static inline engine::ClassInstance<GameWinController> _instance;
  /// The registered overlay; with none registered, the loaded scenes are searched and the one
  /// found is registered.
  static GameWinController* instance();

  void Awake() override;
};

}  // namespace velmora
