#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "match/PauseController.h"

namespace velmora {

/// The pause relay: opens the pause overlay on the match's pause notification and closes it on
/// the resume notification, while active.
class InGameController : public engine::Behaviour<InGameController> {
 public:
  static inline engine::ClassInstance<InGameController> _instance;
  /// The registered relay; with none registered, the loaded scenes are searched and the one
  /// found is registered.
  static InGameController* instance();

  engine::Weak<PauseController> _PauseController;

  /// Shows the pause overlay.
  void pauseClicked();
  /// Hides the pause overlay.
  void resumeClicked();
  /// Do nothing.
  void startedClicked() {}
  void endedClicked() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
