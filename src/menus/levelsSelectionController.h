#pragma once
#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace velmora {

class LoadingController;
class cardsShuffling;
class SceneMngmtController;
struct LevelSelectionPanel;

/// The level selection panel: shows the player's name, runs the shuffle and starts the match.
class levelsSelectionController : public engine::Behaviour<levelsSelectionController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<levelsSelectionController> _instance;
  static levelsSelectionController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<engine::Animator> panelAnimator;
  engine::Weak<engine::Text> username;
  engine::Weak<LoadingController> _loadingController;
  engine::Weak<cardsShuffling> _cardsShuffling;
  engine::Weak<SceneMngmtController> _sceneMngmtController;

  /// Shows the player's name and the panel, then starts the entry and the shuffle.
  void display();
  /// Hides the panel (no sound).
  void hide();
  /// The start button: the versus panel, and the match 3.5 seconds later.
  void StartGame();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const LevelSelectionPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine entry();
  engine::Routine loadMatch();
  engine::RoutineHandle entry_;
};

}  // namespace velmora
