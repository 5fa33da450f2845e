#pragma once
#include <memory>
#include <string>
#include <vector>

#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

/// The guided tutorial level: hands and objective texts lead through a dress, shoes, the make-up
/// window and a lipstick of the tutorial's own level asset.
class TutorialLevelController : public engine::Behaviour<TutorialLevelController> {
 public:
  /// The tutorial level's own category numbering.
  enum class PlayerState {
    Top, Bottom, Dress, Shoes, Purse, Necklace, Lipstick, Foundation, Eyeliner, EyeShadow, EyeBrows, Lens, Hair,
    Blush, Earrings, NosePins, Eyelashes
  };
  using Object = engine::Weak<engine::GameObject>;

  static inline engine::ClassInstance<TutorialLevelController> instance;

  std::shared_ptr<LevelsSO> Tutoriallevel;
  std::vector<Object> ButtonsToDisable;
  Object scrollView;
  engine::Weak<engine::Text> ObjectiveText;
  Object ObjectivePanel;
  Object ClickDressHand, EquipDressHand, ClickShoesHand, EquipShoesHand, ClickOnMakeupHand, ClickLipstickHand,
      EquipLipstickHand, HomeHand;
  Object DressUpWindow, MakeUpWindow;
  engine::Weak<engine::Button> ShoeButtonToDisable, DressButtonToDisable, LipstickButtonToDisable;
  std::vector<Object> totalButtons;
  PlayerState playerstate = PlayerState::Dress;
  std::vector<engine::Weak<engine::Button>> categoryButtons;
  Object dressBtn;
  std::vector<Object> dressButtonsInTutLevel;
  Object shoesBtn;
  std::vector<Object> shoesButtonsInTutLevel;
  Object lipstickBtn;
  std::vector<Object> lipstickButtonsInTutLevel;

  void Awake() override;
  void Start() override;

  void SelectDress();
  void OnSelectDress();
  void OnSelectShoes();
  /// The shoe tap of the tutorial level: lead to the make-up button.
  void OnShoesWorn();
  /// The dress tap of the tutorial level: lead to the shoe tab.
  void ShowShoesHand();
  void OnSelectMakeup();
  /// The lipstick tap of the tutorial level: the look is done.
  void OnLipstickWorn();
  void OnClickLipStick();
  void DisableCurrentlySelectedButton(int index);
  void CreateDressButtons();
  void CreateShoesButtons();
  void CreateLipstickButtons();
  void CreateStateButtons();
  void checkIfFirstTime();
  /// Leaves the guided level for the main menu.
  void Home();
  /// Whether the guided look is finished (a lipstick worn after the dress and the shoes).
  bool finished() const { return lipstickWorn_; }

 private:
  /// Shows exactly one pointing hand (none for null): two hands never point at once.
  void pointWith(const Object* hand);
  bool dressWorn_ = false;
  bool shoesWorn_ = false;
  bool lipstickWorn_ = false;
  void makeButtons(const std::vector<ItemRecord>& records, const Object& templ, std::vector<Object>& list);
};

}  // namespace velmora
