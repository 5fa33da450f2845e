#pragma once
#include <memory>
#include <vector>

#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Text.h"

namespace velmora {

/// A simpler tutorial-level flow: dresses of the tutorial's level asset, then the lipsticks of a
/// versus level, with hands that point the way.
class TutorialLevelManager : public engine::Behaviour<TutorialLevelManager> {
 public:
  using Object = engine::Weak<engine::GameObject>;

  static inline engine::ClassInstance<TutorialLevelManager> instance;

  std::shared_ptr<LevelsSO> level;
  int lvlNum = 0;
  std::vector<Object> referencesToDisable, referencesToEnable;
  engine::Weak<engine::Text> tutorialText;
  Object scrollView;
  Object dressBtn;
  std::vector<Object> dressButtonsInLevel;
  Object lipStickBtn;
  std::vector<Object> lipStickButtonsInLevel;
  std::vector<Object> totalButtons;
  Object partitionPanel;
  Object makeUpButton;
  PlayerState playerState = PlayerState::Dress;
  Object makeUpWindow, dressUpWindow;
  Object submitButton;
  Object dressSelectHand, equipDressHand, selectMakeUpHand, selectMakeupItemHand;
  bool TutLvL = false;

  void Awake() override;
  void Start() override;

  void CreateDressButtons();
  void OnMakeUpClick();
  void CreateLipStickButtons();
  void CreateStateButtons();

 private:
  void showReferences();
};

}  // namespace velmora
