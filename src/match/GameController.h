#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SoundControllers.h"
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/BuyPanel.h"
#include "match/MatchSession.h"
#include "match/References.h"
#include "menus/BootComponents.h"
#include "profile/DataController.h"

namespace velmora {

class GameOverController;
class GameWinController;
struct GameplayHandles;
struct PreviewHandles;
struct SubmitHandles;
struct ResultHandles;
struct LoadingHandles;
struct CategoryPurchaseHandles;
struct PauseHandles;

using GameStatusHandler = engine::Event<>;
using Cinematic = engine::Event<>;

/// Runs one versus match: both models' base looks, the match status and its notifications,
/// pause/resume/restart/home, preview, submission, the countdown, the reveal and the result
/// with its payout and counters; also the shared buy panel, coin texts and the category purchase.
class GameController : public engine::Behaviour<GameController> {
 public:
  GameController();

  engine::Weak<engine::Animator> TopCanvasAnimator;
  engine::Weak<engine::GameObject> tutorialStick, tutorialScript;
  engine::Weak<engine::Text> coinsText;
  engine::Weak<engine::Text> wincoinsText, losecoinsText;
  engine::Weak<engine::Animator> CanvasAnimatorForbrushes;
  engine::Weak<GameplaySoundController> _gameplaySoundController;
  engine::Weak<References> _references;
  /// The wardrobe panel, taken when the controller wakes; not read.
  engine::Weak<engine::Component> inGameUIManager;
  engine::Weak<engine::Slider> soundSlider, musicSlider;
  float MaxTime = 0.75f;
  engine::Weak<GameOverController> _gameOverController;
  engine::Weak<GameWinController> _gameWinController;
  engine::Weak<DataController> _dataController;
  engine::Weak<engine::GameObject> UnclickablePanel;
  engine::Weak<engine::SpriteRenderer> _body, _face, _lips, _lipsNew, _eyebrows, _hairs, _closedEye1, _closedEye2;
  engine::Weak<engine::SpriteRenderer> _bodyAI, _faceAI, _lipsAI, _eyebrowsAI, _hairsAI;
  /// Base model sprites: 0 body, 1 face, 2 eyebrows, 3 hair, 4 closed eye.
  std::vector<std::string> Model0, Model1, Model2, Model3;
  std::vector<std::string> ModelLips;
  /// Lips: 0 for base models 0 to 2, 1 for base model 3 (both models).
  std::vector<std::string> ModelLipsAI;
  /// Countdown lengths to choose from.
  std::vector<int32_t> AIReadyTime;
  engine::Weak<SceneMngmtController> _sceneMngmtController;
  engine::Weak<engine::Component> _inGameplayUiManager;
  engine::Weak<engine::GameObject> loadingPanel, gamePlayPanel, PreviewPanel, SubmitPanel, WinPanel, WinPanelBG,
      LosePanel, LosePanelBG;
  engine::Weak<engine::GameObject> NotEnoughCoinsPanel, purchaseCategoryPanel;
  engine::Weak<engine::GameObject> BuyPanel, notEnoughCoinsBuyPanel;
  engine::Weak<engine::Button> homeBtnWinPanel, homeBtnLosePanel;
  engine::Weak<engine::Text> homeBtnWinText, homeBtnLoseText;
  engine::Weak<engine::Animator> GirlAnimator, AIAnimator;
  engine::Weak<engine::Animator> SubmitPanelAnimator;
  int32_t AIScore = 0;
  int32_t GirlScore = 0;
  engine::Weak<engine::Text> BuyPanelCoinsText;
  engine::Weak<engine::Text> AIScoreText, GirlScoreText;
  engine::Weak<engine::Text> timerText;
  engine::Weak<engine::Text> purchaseCoinsText;
  /// The line of the not-enough-coins panel that names the price and the balance.
  engine::Weak<engine::Text> notEnoughCoinsText;
  int32_t blushCategoryPriceInCoins = 0;
  int32_t nosepinsCategoryPriceInCoins = 0;
  int32_t eyebrowsCategoryPriceInCoins = 0;
  engine::Weak<engine::GameObject> nosepinLock, eyebrowLock, blushLock;
  engine::Weak<engine::Button> BuyPanelCrossBtn;

  static inline engine::ClassInstance<GameController> _instance;
  /// Raised when the first match's submit button is tapped (the tutorial follows it).
  static inline engine::Event<> submitTapped;
  /// Raised when the first match's look is submitted (the tutorial follows it).
  static inline engine::Event<> lookSubmitted;
  /// The registered controller; with none registered, the loaded scenes are searched and the
  /// one found is registered.
  static GameController* instance();

  /// Class-wide match status; kept across scene loads.
  static inline GameStatus _gameStatus = GameStatus::INGAME;
  static GameStatus gameStatus() { return _gameStatus; }
  static void gameStatus(GameStatus s) { _gameStatus = s; }

  static inline GameStatusHandler gamePaused;
  static inline GameStatusHandler gameResumed;
  static inline GameStatusHandler gameStarted;
  static inline GameStatusHandler gameEnded;
  static inline GameStatusHandler gameRestarted;
  static inline Cinematic cinematicEvent;

  /// Sets the status to INGAME, raises gameStarted and puts the chosen base model on both models.
  void GameStart();
  /// Pause button: status PAUSED, gamePaused, sliders to the stored volumes, banner shown.
  void GamePaused();
  /// Resume button: back to INGAME (and gameResumed) only when paused; hides the banner.
  void GameResumed();
  /// Restart button: gameRestarted, loading panel, the match reloads a second later.
  void GameRestart();
  /// Home button: loading panel, interstitial, the main menu two seconds later.
  void Home();
  /// Preview button: the preview of the look (not while the buy panel is open).
  void ShowPreviewPanel();
  /// The preview's back button: back to dressing, the wardrobe half as it was.
  void hidePreviewPanel();
  /// Submit button: both scores, the countdown, the reveal and the result.
  void showSubmitPanel();
  /// Effects slider: the slider sound and the stored effects volume.
  void setSfx(float value);
  /// Music slider: the slider sound and the stored music volume.
  void setMusic(float value);
  /// Undo button sound.
  void UndoCLick();
  /// Item controls: the item sound; closes an open buy panel through its close button.
  void ItemsSelectionCLick();
  /// Shows the coin balance in coinsText and returns it as decimal text.
  std::string getCoins();
  /// The result sounds.
  void gameWin();
  void gameLose();
  /// The forward and backward click sounds.
  void forwardCLick();
  void backwardCLick();

  /// Category purchase: buys the category remembered in "lastSelectedCategory".
  void UnlockCategory();
  /// Opens the nose pin category for good (flags, key, price, buttons, tab, panel closed).
  void BuyNosePinsCategory();
  /// Opens the eyebrow category for good.
  void BuyEyebrowsCategory();
  /// Opens the blush category for good.
  void BuyBlushCategory();
  /// The coin balance.
  int coins();
  /// Closes the category not-enough-coins panel.
  void closeNotEnoughCoinsPanel();
  /// Blush tab: offers (or, all unlocked, opens) the blush category while it is closed.
  void ShowBuyBlushPanelIfLocked();
  /// Closes the category purchase panel.
  void closePurchaseCategoryPanel();
  /// Nose pin tab: offers (or opens) the nose pin category while it is closed.
  void ShowBuyNosePinsIfLocked();
  /// Eyebrow tab: offers (or opens) the eyebrow category while it is closed.
  void ShowBuyEyebrowsPanelIfLocked();

  /// Take the handles of the match's screens (each through kit::bind, the one checked call).
  void bind(const GameplayHandles& h);
  void bind(const PreviewHandles& h);
  void bind(const SubmitHandles& h);
  void bind(const LoadingHandles& h);
  void bind(const BuyPanelHandles& h);
  void bind(const CategoryPurchaseHandles& h);
  void bind(const PauseHandles& h);
  /// Takes the win (won) or the lose panel's handles.
  void bindResult(const ResultHandles& h, bool won);

  /// The r drawn for the running countdown (0 before the first submission).
  int32_t countdownLength() const { return countdownLength_; }
  /// The level the match is played on (the wardrobe panel's lvlNum, else the profile's level).
  int currentLevel() const;
  /// This match's session: the worn look, the rival's plan and what the store does not keep.
  MatchSession& session() { return session_; }
  /// The match's item buy panel, once bound.
  velmora::BuyPanel* buyPanel() const { return buyPanel_.get(); }

  void Awake() override;
  void Start() override;

 private:
  void play(GameplayAudioLibrary sound);
  engine::Routine loadingRoutine(Scenes scene);
  engine::Routine homeRoutine();
  engine::Routine countdownRoutine();
  void showResultPanel(bool won);
  bool buyPanelOpen() const;
  const LevelsSO* currentLevelAsset() const;

  int32_t countdownLength_ = 0;
  engine::Weak<velmora::BuyPanel> buyPanel_;
  MatchSession session_;
};

}  // namespace velmora
