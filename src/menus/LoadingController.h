#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/DataController.h"

namespace velmora {

class cardsShuffling;
struct LoadingPanel;

/// The versus panel shown while the match loads: the player against the drawn opponent.
class LoadingController : public engine::Behaviour<LoadingController> {
 public:
  static inline engine::ClassInstance<LoadingController> _instance;
  static LoadingController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<engine::Animator> VSPanelAnimator;
  engine::Weak<cardsShuffling> _cardsShuffling;
  engine::Weak<DataController> _dataController;
  engine::Weak<engine::Image> _selectedAvatarimage;
  engine::Weak<engine::Text> AvatarName;
  engine::Weak<engine::Text> userName;

  /// Shows the panel with both contestants and asks for the match's opening art to be
  /// rasterized in the background; the versus sound follows 1.7 seconds later.
  void display();
  /// Hides the panel and stops its animation.
  void hide();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const LoadingPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine sound();
};

}  // namespace velmora
