#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace velmora {

/// The pause overlay: a canvas whose drawing display and hide switch on and off.
class PauseController : public engine::Behaviour<PauseController> {
 public:
  static inline engine::ClassInstance<PauseController> _instance;
  /// The registered overlay; with none registered, the loaded scenes are searched and the one
  /// found is registered.
  static PauseController* instance();

  /// The overlay's canvas.
  engine::Weak<engine::Canvas> containerGO;

  /// Draws the overlay.
  void display();
  /// Stops drawing it.
  void hide();
  /// Do nothing; kept on the pause and resume notifications while active.
  void pauseClicked() {}
  void resumeClicked() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
