#pragma once
#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace velmora {

struct ExitPanel;

/// The exit panel: asks before quitting the game.
class ExitController : public engine::Behaviour<ExitController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<ExitController> _instance;
  static ExitController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;

  /// Shows the panel.
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// Plays the forward click and quits the application.
  void ExitGame();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const ExitPanel& panel);

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
