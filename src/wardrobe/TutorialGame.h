#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace velmora {

/// The first-match tutorial: a pointing hand leads through a top or dress, the make-up tab, a
/// lipstick, the preview and the submit, while every other control is blocked.
class TutorialGame : public engine::Behaviour<TutorialGame> {
 public:
  static inline engine::ClassInstance<TutorialGame> instance;

  engine::Weak<engine::Button> pauseBtn;
  engine::Weak<engine::GameObject> dressupScrollDisabled;
  engine::Weak<engine::GameObject> makeupScrollDisabled;
  engine::Weak<engine::GameObject> DisableBottomScrollView;
  engine::Weak<engine::Button> makeupBtn, dressupBtn;
  engine::Weak<engine::Button> previewBtn, previewpanelBackBtn;
  engine::Weak<engine::GameObject> tutorialStick;
  engine::Weak<engine::ScrollRect> bottomScroll;
  engine::Weak<engine::Animator> TopCanvas;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// A top or dress was put on: lead to the make-up button.
  void makeupBtnClick();
  /// The make-up half opened on lipsticks: lead to a lipstick.
  void lipstickBtnClick();
  /// A lipstick is being applied: lead to the preview once the application is done.
  void lipstickSubcategoryClick();
  /// The preview opened: lead to the submit button.
  void SubmitBtn();
  /// The look was submitted: the tutorial ends for good.
  void Submitted();

 private:
  engine::Routine previewBtnClick();
};

}  // namespace velmora
