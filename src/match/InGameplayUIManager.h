#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "profile/DataController.h"

namespace velmora {

/// The match's wardrobe: the item scroll list, the category tabs of the dress-up and make-up
/// halves, and one item button per offered item, built category by category on first opening.
class InGameplayUIManager : public engine::Behaviour<InGameplayUIManager> {
 public:
  using PlayerState = velmora::PlayerState;
  using GameState = velmora::GameState;
  /// The level assets of the run, shared by every match.
  using Levels = std::shared_ptr<std::vector<LevelsSO>>;

  static inline engine::ClassInstance<InGameplayUIManager> instance;

  engine::Weak<DataController> _dataController;
  engine::Weak<engine::Image> Background;
  engine::Weak<engine::ScrollRect> bottomScrollRect;
  engine::Weak<engine::Animator> BottomScrollViewAnimator;
  Levels level;
  std::vector<std::string> avatarSpriteList;
  engine::Weak<engine::Image> AIAvatar;
  engine::Weak<engine::GameObject> ItemScrollView;
  engine::Weak<engine::GameObject> itemScrollViewMain;
  engine::Weak<engine::Animator> makeUpScroll, dressUpScroll;
  engine::Weak<engine::GameObject> comingSoon;
  engine::Weak<engine::Animator> _girl;
  std::vector<engine::Weak<engine::GameObject>> totalButtons;
  int lvlNum = 0;
  PlayerState playerState = PlayerState::Top;
  std::vector<engine::Weak<engine::Button>> categoryButtons;
  engine::Weak<engine::Component> references;
  /// The tabs' backgrounds, by tab index (the current tab shows as selected).
  std::vector<engine::Weak<engine::Image>> tabBackgrounds;

  engine::Weak<engine::GameObject> topBtn;
  std::vector<engine::Weak<engine::GameObject>> topButtonsInLevel;
  engine::Weak<engine::GameObject> bottomBtn;
  std::vector<engine::Weak<engine::GameObject>> bottomButtonsInLevel;
  engine::Weak<engine::GameObject> dressBtn;
  std::vector<engine::Weak<engine::GameObject>> dressButtonsInLevel;
  engine::Weak<engine::GameObject> shoesBtn;
  std::vector<engine::Weak<engine::GameObject>> shoesButtonsInLevel;
  engine::Weak<engine::GameObject> purseBtn;
  std::vector<engine::Weak<engine::GameObject>> purseButtonsInLevel;
  engine::Weak<engine::GameObject> braceletBtn;
  std::vector<engine::Weak<engine::GameObject>> braceletButtonsInLevel;
  engine::Weak<engine::GameObject> headAccessoryBtn;
  std::vector<engine::Weak<engine::GameObject>> headAccessoryButtonsInLevel;
  engine::Weak<engine::GameObject> lipStickBtn;
  std::vector<engine::Weak<engine::GameObject>> lipStickButtonsInLevel;
  engine::Weak<engine::GameObject> necklaceBtn;
  std::vector<engine::Weak<engine::GameObject>> necklaceButtonsInLevel;
  engine::Weak<engine::GameObject> eyeBrowsBtn;
  std::vector<engine::Weak<engine::GameObject>> eyeBrowsButtonsInLevel;
  engine::Weak<engine::GameObject> lensBtn;
  std::vector<engine::Weak<engine::GameObject>> lensButtonsInLevel;
  engine::Weak<engine::GameObject> eyeShadowBtn;
  std::vector<engine::Weak<engine::GameObject>> eyeShadowButtonsInLevel;
  engine::Weak<engine::GameObject> blushBtn;
  std::vector<engine::Weak<engine::GameObject>> blushButtonsInLevel;
  engine::Weak<engine::GameObject> nosePinsBtn;
  std::vector<engine::Weak<engine::GameObject>> nosePinsButtonsInLevel;
  engine::Weak<engine::GameObject> hairBtn;
  std::vector<engine::Weak<engine::GameObject>> hairButtonsInLevel;
  engine::Weak<engine::GameObject> earringsBtn;
  std::vector<engine::Weak<engine::GameObject>> earringsButtonsInLevel;
  engine::Weak<engine::GameObject> eyelashesBtn;
  std::vector<engine::Weak<engine::GameObject>> eyelashesButtonsInLevel;
  engine::Weak<engine::GameObject> scarfBtn;
  std::vector<engine::Weak<engine::GameObject>> scarfButtonsInLevel;

  void Awake() override;
  void Start() override;

  /// The current level (the entry of `level` at `lvlNum`), or null when there is none.
  LevelsSO* currentLevel();
  /// The template button of a category.
  engine::Weak<engine::GameObject>& templateOf(Category c);
  /// The buttons built for a category in this match, in list order.
  std::vector<engine::Weak<engine::GameObject>>& buttonsOf(Category c);
  /// Sets `playerState` to the category's state and builds its buttons if not built yet.
  void openCategory(Category c);
  /// Builds a category's buttons from the current level's list, through its gate (once a match).
  void buildCategory(Category c);
  /// The open half of the wardrobe.
  GameState openHalf() const { return gameState; }

  void CreateTopsButtons();
  void CreateBottomsButtons();
  void CreateDressButtons();
  void CreateShoesButtons();
  void CreatePurseButtons();
  void CreateBraceletButtons();
  void CreateHeadAccessoryButtons();
  void CreateScarfButtons();
  void CreateLipStickButtons();
  void CreateNecklaceButtons();
  void CreateEyebrowsButtons();
  void CreateLensButtons();
  void CreateEyeShadowButtons();
  void CreateBlushButtons();
  void CreateNosePinsButtons();
  void CreateHairButtons();
  void CreateEarringsButtons();
  void CreateEyelashesButtons();

  void AddTops();
  void AddBottoms();
  void AddDresses();
  void AddShoes();
  void AddPurse();
  void AddBracelets();
  void AddHeadAccessory();
  void AddScarves();
  void AddLipSticks();
  void AddNecklace();
  void AddEyebrows();
  void AddLens();
  void AddEyeShadow();
  void AddBlush();
  void AddNosePins();
  void AddHair();
  void AddEarrings();
  void AddEyelashes();

  /// Opens the dress-up half's first category: tops, or full dresses when the level's tops wait.
  void CreateTopsOrDressesAccordingToItemCount();
  /// Shows the buttons of `playerState` after the scroll list's hide animation (0.5 s).
  void CreateStateButtons();
  /// Marks tab `index` as the current tab.
  void DisableCurrentlySelectedButton(int index);
  /// Makes every built top button pressable.
  void EnableAllTopsInteractability();
  /// Makes every built bottom button pressable.
  void EnableAllBottomsInteractability();
  /// Makes every built full-dress button pressable.
  void EnableAllDressesInteractability();
  /// Switches to the dress-up half.
  void OnDressUpClick();
  /// Switches to the make-up half.
  void OnMakeUpClick();
  /// Shows the coming-soon notice until 1 second after the latest call.
  void showComingSoon();
  /// Hides the tabs of categories the level leaves empty.
  void CheckCategoriesWithZeroItemsToDisable();

  /// Hides the three make-up brushes of the scene bindings.
  static void hideBrushes();
  /// The run's all-unlocked flag (the test build's, or the premium unlock's): every item is open.
  static bool allUnlocked();

 private:
  engine::Routine showState();
  void showCategory(Category c);
  void setCategoryInteractable(Category c);
  void hideTab(int index);
  void closeBuyPanel();

  int lockIndex = 0;
  GameState gameState = GameState::DressUp;
  engine::RoutineHandle comingSoonTimer_;
  double comingSoonUntil_ = 0;
};

}  // namespace velmora
