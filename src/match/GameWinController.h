#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace velmora {

/// The win overlay: a panel group faded in and out; only looked up by the match.
class GameWinController : public engine::Behaviour<GameWinController> {
 public:
  static inline engine::ClassInstance<GameWinController> _instance;
  /// The registered overlay; with none registered, the loaded scenes are searched and the one
  /// found is registered.
  static GameWinController* instance();

  /// The panel group whose opacity display and hide set.
  engine::Weak<engine::CanvasGroup> containerGO;

  /// Opacity 1.
  void display();
  /// Opacity 0.
  void hide();
  /// Does nothing; kept on the match's end notification while active.
  void endedClicked() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
