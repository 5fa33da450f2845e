/*
 * Runs one match from scene start to result panel. Awake and Start collect the shared controllers
 * and figure layers, GameStart dresses the player's model, and the preview, submit and countdown
 * steps lead to scoring, payment and the win or lose panel. Panels reach it through the bind
 * overloads, and their buttons call back by the operation names registered at the end. Progress
 * and coins go through DataController, while flags such as the last opened wardrobe sit in prefs.
 * References are weak and tested before use, so a missing piece skips its step.
 */
#include "match/GameController.h"

#include <string>

#include "ads/AdsController.h"
#include "ads/Analyticsmanager.h"
#include "catalog/CategoryTraits.h"
#include "catalog/LevelLibrary.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "looks/LookbookRecording.h"
#include "match/AIController.h"
#include "match/BuyPanel.h"
#include "match/CategoryPurchase.h"
#include "match/CategoryPurchasePanel.h"
#include "match/GameOverController.h"
#include "match/GameWinController.h"
#include "match/GameplayPanel.h"
#include "match/InGameplayUIManager.h"
#include "match/LevelWin_FailScript.h"
#include "match/LoadingPanel.h"
#include "match/ModelBinding.h"
#include "match/PausePanel.h"
#include "match/PreviewPanel.h"
#include "match/ResultPanel.h"
#include "match/SubmitPanel.h"
#include "profile/LevelUnlocks.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// An absent key reads as 1, so a fresh profile counts as being in its first match.
bool firstMatch() { return prefs().GetInt("GameLaunch", 1) == 1; }

// An unset or destroyed object makes this a no-op, so callers can switch panels without testing
// each reference.
void setActive(const engine::Weak<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void setText(const engine::Weak<engine::Text>& t, const std::string& s) {
  if (engine::Text* x = t.get()) x->text = s;
}

// A normalizedTime of 0 plays the state from its start and 1 lands on its end.
void playOn(const engine::Weak<engine::Animator>& a, const std::string& state, float normalizedTime = 0) {
  if (engine::Animator* x = a.get()) x->Play(state, 0, normalizedTime);
}

// The member pointer names which of the panel's animators to fetch, so the lookup and its null
// test are written once. Null comes back when there is no panel or that animator is gone.
engine::Animator* wardrobeAnimator(engine::Weak<engine::Animator> InGameplayUIManager::*field) {
  InGameplayUIManager* panel = InGameplayUIManager::instance.get();
  return panel ? (panel->*field).get() : nullptr;
}

}  // namespace

// These are starting values: the countdown lengths and the three prices are also registered as
// inspector fields below. CategoryPurchase reads the prices through member pointers, so the fields
// must keep their type.
GameController::GameController() {
  AIReadyTime = {3, 4, 5};
  blushCategoryPriceInCoins = 800;
  nosepinsCategoryPriceInCoins = 1000;
  eyebrowsCategoryPriceInCoins = 1100;
}

// The registered object is the quick path. Before Awake has registered one, the world is searched
// and the find is kept, so other components may call this early; null means no world or no
// controller in it.
GameController* GameController::instance() {
  if (GameController* g = _instance.registeredObject()) return g;
  GameController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<GameController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void GameController::bind(const GameplayHandles& h) {
  gamePlayPanel = h.root;
  coinsText = h.coinsText;
}

void GameController::bind(const PreviewHandles& h) { PreviewPanel = h.root; }

void GameController::bind(const SubmitHandles& h) {
  SubmitPanel = h.root;
  timerText = h.timerText;
  GirlScoreText = h.girlScoreText;
  AIScoreText = h.aiScoreText;
}

void GameController::bind(const LoadingHandles& h) { loadingPanel = h.root; }

// The panel's component is looked up once here. Without it buyPanel_ stays null and buyPanelOpen
// falls back to the root's active flag.
void GameController::bind(const BuyPanelHandles& h) {
  BuyPanel = h.buyPanel;
  BuyPanelCoinsText = h.textCoins;
  BuyPanelCrossBtn = h.closeButton;
  notEnoughCoinsBuyPanel = h.notEnoughCoinsBuyPanel;
  // The type needs its namespace because the member named BuyPanel hides it inside this class.
  buyPanel_ = h.buyPanel ? h.buyPanel->GetComponent<velmora::BuyPanel>() : nullptr;
}

void GameController::bind(const CategoryPurchaseHandles& h) {
  purchaseCategoryPanel = h.purchaseCategoryPanel;
  purchaseCoinsText = h.purchaseCoinsText;
  NotEnoughCoinsPanel = h.NotEnoughCoinsPanel;
  notEnoughCoinsText = h.notEnoughCoinsText;
}

void GameController::bind(const PauseHandles& h) {
  musicSlider = h.musicSlider;
  soundSlider = h.soundSlider;
}

// Each conditional yields the member itself, not a copy, so the assignment lands in the win or the
// lose field. One call fills one side, so both outcomes need their own call.
void GameController::bindResult(const ResultHandles& h, bool won) {
  (won ? WinPanel : LosePanel) = h.root;
  (won ? WinPanelBG : LosePanelBG) = h.background;
  (won ? wincoinsText : losecoinsText) = h.coinsText;
  (won ? homeBtnWinPanel : homeBtnLosePanel) = h.homeButton;
  (won ? homeBtnWinText : homeBtnLoseText) = h.homeText;
}

void GameController::Awake() {
  _instance = this;
  _references = References::instance.get();
  _dataController = DataController::instance();
  _sceneMngmtController = SceneMngmtController::instance();
  _gameplaySoundController = GameplaySoundController::instance();
  inGameUIManager = InGameplayUIManager::instance.get();
  // This has to follow the _dataController assignment: getCoins reads the balance through it and
  // would write 0 to the label otherwise.
  getCoins();
  setActive(BuyPanel, false);
  if (firstMatch()) {
    setActive(tutorialStick, true);
    setActive(tutorialScript, true);
    if (engine::Animator* a = TopCanvasAnimator.get()) a->setEnabled(true);
  }
}

// Copies the figure layers and animators out of References, then starts the match. The copying
// must come before GameStart, which hands those layers to wearBaseModel and would otherwise pass
// null ones.
void GameController::Start() {
  device().keepScreenAwake(true);
  _gameOverController = GameOverController::instance();
  _gameWinController = GameWinController::instance();
  if (engine::GameObject* s = SubmitPanel.get()) SubmitPanelAnimator = s->GetComponent<engine::Animator>();
  if (References* r = _references.get()) {
    CanvasAnimatorForbrushes = r->CanvasAnimatorForBrushes;
    GirlAnimator = r->GirlAnimator;
    AIAnimator = r->AIAnimator;
    _body = r->body;
    _face = r->face;
    _eyebrows = r->eyebrows;
    _hairs = r->hairs;
    _lips = r->lips;
    _lipsNew = r->lipsNew;
    _bodyAI = r->bodyAI;
    _faceAI = r->faceAI;
    _eyebrowsAI = r->eyebrowsAI;
    _hairsAI = r->hairsAI;
    _lipsAI = r->lipsAI;
    _closedEye1 = r->closedEye1;
    _closedEye2 = r->closedEye2;
  }
  GameStart();
  // Having the key is what counts, not its value: CategoryPurchase::buy stores 0 under a
  // category's unlock key, so testing the number would read a bought category as locked.
  if (prefs().HasKey("NosepinsCategoryUnlocked")) setActive(nosepinLock, false);
  if (prefs().HasKey("BlushCategoryUnlocked")) setActive(blushLock, false);
  if (prefs().HasKey("EyebrowsCategoryUnlocked")) setActive(eyebrowLock, false);
  if (Analyticsmanager* a = Analyticsmanager::instance.get()) {
    // Without a data controller the model is reported as number 0, the same fallback GameStart
    // uses.
    const int model = _dataController ? _dataController->modelCharacter() : 0;
    a->CustomEvent("Model" + std::to_string(model));
  }
}

// Marks the match as running, announces it, then dresses the player in the chosen base model. The
// status is set before the event so that listeners reading it already see INGAME. Model 2 wears
// the Model2 sprites, while model 4 reaches the default and returns with status and event already
// done.
void GameController::GameStart() {
  _gameStatus = GameStatus::INGAME;
  gameStarted.raise();
  const int model = _dataController ? _dataController->modelCharacter() : 0;
  // A pointer avoids copying the list; it refers to a member of this controller, so it stays valid
  // through the call below.
  const std::vector<std::string>* sprites = nullptr;
  switch (model) {
    case 0: sprites = &Model0; break;
    case 1: sprites = &Model1; break;
    case 2: sprites = &Model2; break;
    case 3: sprites = &Model3; break;
    default: return;  // the model sets beyond the four base models keep their authored look
  }
  // The opponent keeps the rival's own model (RivalModel), never the player's.
  wearBaseModel({_body.get(), _face.get(), _lips.get(), _eyebrows.get(), _hairs.get(), _closedEye1.get(), _closedEye2.get()},
                model, *sprites, ModelLipsAI);
}

void GameController::play(GameplayAudioLibrary sound) {
  if (GameplaySoundController* s = _gameplaySoundController.get()) s->playFromPool(sound);
}

void GameController::GamePaused() {
  play(GameplayAudioLibrary::ForwardClick);
  // The sliders are moved without their change actions: opening the overlay is not a change
  // of volume and must not sound like one.
  if (DataController* d = _dataController.get()) {
    if (engine::Slider* m = musicSlider.get()) m->setValueWithoutNotify(d->musicVolume());
    if (engine::Slider* s = soundSlider.get()) s->setValueWithoutNotify(d->sfxVolume());
  }
  // The status changes before the event, so a listener that asks for it finds PAUSED.
  _gameStatus = GameStatus::PAUSED;
  gamePaused.raise();
  if (GameAdsController* ads = GameAdsController::instance.get()) ads->showbanner();
}

// The event and the status change happen only when the match was paused, so a second resume raises
// nothing. The click sound and the hiding of the banner run in either case.
void GameController::GameResumed() {
  play(GameplayAudioLibrary::BackwardClick);
  if (_gameStatus == GameStatus::PAUSED) {
    _gameStatus = GameStatus::INGAME;
    gameResumed.raise();
  }
  if (GameAdsController* ads = GameAdsController::instance.get()) ads->hideBanner();
}

// The loading panel goes up first and covers the wait in loadingRoutine. Unlike Home, this raises
// gameRestarted and shows no interstitial.
void GameController::GameRestart() {
  play(GameplayAudioLibrary::ForwardClick);
  gameRestarted.raise();
  setActive(loadingPanel, true);
  StartCoroutine(loadingRoutine(Scenes::Game1));
}

void GameController::Home() {
  play(GameplayAudioLibrary::BackwardClick);
  setActive(loadingPanel, true);
  if (GameAdsController* ads = GameAdsController::instance.get()) ads->showInterstitial();
  StartCoroutine(homeRoutine());
}

// The two waits add up: one second here and one in loadingRoutine, so the main menu begins to load
// about two seconds after the tap.
engine::Routine GameController::homeRoutine() {
  co_await engine::Seconds(1);
  co_await loadingRoutine(Scenes::MainMenu);
}

engine::Routine GameController::loadingRoutine(Scenes scene) {
  co_await engine::Seconds(1);
  // The controller is looked up after the wait, so one destroyed in that second is not used.
  if (SceneMngmtController* s = _sceneMngmtController.get()) {
    s->LoadScene(scene, false);
  } else if (engine::World::exists()) {
    // Started straight into the match (a test, the console): no loader survives from the
    // splash, so the world loads the scene itself.
    engine::World::current().LoadScene(std::string(enumName(scene)), false);
  }
}

// The component's own answer wins over the object's active flag when there is one. With neither
// component nor object the panel counts as closed.
bool GameController::buyPanelOpen() const {
  if (const velmora::BuyPanel* panel = buyPanel_.get()) return panel->isOpen();
  engine::GameObject* b = BuyPanel.get();
  return b && b->activeSelf();
}

// The click and the first match's submitTapped come before the open-panel test, so a tap made
// while the buy panel is open still sounds and is announced, but no panel changes. Past that test
// the brushes are hidden, the figure moves to its preview pose and the two panels swap.
void GameController::ShowPreviewPanel() {
  play(GameplayAudioLibrary::ForwardClick);
  if (firstMatch()) submitTapped.raise();
  if (buyPanelOpen()) return;
  if (References* r = _references.get()) {
    setActive(r->LipstickBrush, false);
    setActive(r->MascaraBrush, false);
    setActive(r->EyeshadowBrush, false);
  }
  // With nothing saved yet the wardrobe counts as "Dressup", the same default hidePreviewPanel
  // uses, so the way in and the way out agree.
  const std::string last = prefs().GetString("lastOpened", "Dressup");
  playOn(GirlAnimator, last == "Dressup" ? "PreviewScreenD" : "PreviewScreenM");
  setActive(gamePlayPanel, false);
  setActive(PreviewPanel, true);
}

void GameController::hidePreviewPanel() {
  play(GameplayAudioLibrary::BackwardClick);
  setActive(gamePlayPanel, true);
  setActive(PreviewPanel, false);
  // The scroll states below are played at time 1, which puts both strips at their end positions at
  // once; the girl's own transition plays from its start. Either animator is null when the
  // gameplay UI is absent, hence the tests.
  engine::Animator* makeUp = wardrobeAnimator(&InGameplayUIManager::makeUpScroll);
  engine::Animator* dressUp = wardrobeAnimator(&InGameplayUIManager::dressUpScroll);
  if (prefs().GetString("lastOpened", "Dressup") == "Dressup") {
    if (makeUp) makeUp->Play("MakeupScrollShow", 0, 1);
    if (dressUp) dressUp->Play("DressUpScrollIHide", 0, 1);
    playOn(GirlAnimator, "previewToMakeup");
  } else {
    if (makeUp) makeUp->Play("MakeupScrollHide", 0, 1);
    if (dressUp) dressUp->Play("DressUpScrollShow", 0, 1);
    playOn(GirlAnimator, "previewToDressup");
  }
}

// Freezes both scores, shows them, records the look and starts the countdown that leads to the
// result. countdownLength_ doubles as the mark that a look was submitted, so a list entry of 0 in
// AIReadyTime would leave that guard open.
void GameController::showSubmitPanel() {
  // One look is submitted once: a second countdown would pay the match twice.
  if (countdownLength_ != 0) return;
  play(GameplayAudioLibrary::ForwardClick);
  if (firstMatch()) lookSubmitted.raise();
  setActive(PreviewPanel, false);
  setActive(SubmitPanel, true);
  playOn(GirlAnimator, "girlWithAI");
  // Without an opponent controller AIScore keeps the value the field already had, and GirlScore
  // below does the same without its scorer.
  if (AIController* ai = AIController::instance.get()) AIScore = ai->AIScore;
  if (LevelWin_FailScript* s = LevelWin_FailScript::instance.get()) {
    // totalScore is read after this call so that it reflects the look as it stands at the tap.
    s->CalculatePlayerScore();
    GirlScore = s->totalScore;
  }
  setText(GirlScoreText, std::to_string(GirlScore));
  setText(AIScoreText, std::to_string(AIScore));
  recordSubmittedLook(GirlScore, AIScore);
  // The draw happens here, at the tap, so a seeded run always draws the same length.
  const int count = static_cast<int>(AIReadyTime.size());
  // An empty list falls back to a length of 3.
  countdownLength_ = count > 0 ? AIReadyTime[static_cast<size_t>(engine::Random::Range(0, count))] : 3;
  StartCoroutine(countdownRoutine());
}

// Counts down, reveals the opponent, settles the outcome and opens the result panel. With a length
// of 3 the steps take 4, 2 and 3 seconds, so the panel appears about nine seconds after the tap.
// The payment falls after the first two waits.
engine::Routine GameController::countdownRoutine() {
  // The extra one is taken off again before the first wait. A length of 3 starts n at 4, then
  // shows 3, 2, 1 and 0 for a second each, four seconds in all. The fixed "00:0" leaves room for
  // one digit, so lengths above 9 would print a digit too many.
  int n = countdownLength_ + 1;
  setText(timerText, "00:0" + std::to_string(n));
  play(GameplayAudioLibrary::timer);
  while (n > 0) {
    --n;
    setText(timerText, "00:0" + std::to_string(n));
    co_await engine::Seconds(1);
  }
  setText(AIScoreText, std::to_string(AIScore));
  setText(GirlScoreText, std::to_string(GirlScore));
  if (GameplaySoundController* s = _gameplaySoundController.get()) {
    // Finds the pool slot the ticking sound plays from and stops it. Using find avoids adding an
    // entry for a missing sound, and the bound test keeps a stale index out of the pool.
    auto it = s->audioList.find(GameplayAudioLibrary::timer);
    if (it != s->audioList.end() && it->second < s->pool.size()) s->pool[it->second].Stop();
  }
  playOn(SubmitPanelAnimator, "hideTimer");
  // The opponent's object is made active here, ahead of the win or lose state played on its
  // animator two seconds later.
  if (engine::Animator* ai = AIAnimator.get()) ai->gameObject()->SetActive(true);
  co_await engine::Seconds(2);

  playOn(SubmitPanelAnimator, "hideScorePanel");
  // A tie goes to the player: 70 against 70 is a win, 69 against 70 a loss.
  const bool won = !(GirlScore < AIScore);
  // Without a data controller the closing animations, counters, coins and level unlock are all
  // skipped, yet the result panel still opens.
  if (DataController* d = _dataController.get()) {
    if (won) {
      playOn(GirlAnimator, "GirlWin");
      playOn(AIAnimator, "AILose");
      d->setGamesWin(d->wins() + 1);
      // The count rises on a loss too, and it must rise before showResultPanel reads it: going
      // from 9 to 10 here is what gives the result button its reward action.
      d->setLevelsCompleted(d->levels() + 1);
      d->AddCoins(100);
      // A win opens the numbered level after this one in the level menu.
      prefs().SetInt(LevelUnlocks::keyForWin(currentLevel()), 1);
    } else {
      // A loss still pays 25 coins and counts as a level played, but it writes no unlock key, so
      // the next level stays as it was.
      playOn(GirlAnimator, "GirlLose");
      playOn(AIAnimator, "AIWin");
      d->setGamesFailed(d->failed() + 1);
      d->setLevelsCompleted(d->levels() + 1);
      d->AddCoins(25);
    }
  }
  co_await engine::Seconds(3);
  showResultPanel(won);
  co_await engine::NextFrame();
}

// Fills and opens the panel for one outcome. It expects the countdown to have updated coins and
// levels already, since both are read here.
void GameController::showResultPanel(bool won) {
  if (won) gameWin(); else gameLose();
  // Only the music source is stopped; the win or lose sound was started from the pool just before.
  if (GameplaySoundController* s = _gameplaySoundController.get())
    if (engine::AudioSource* m = s->audioMusic.get()) m->Stop();
  // getCoins returns the balance as text and refreshes the match's own coin label as well, so both
  // show the amount after payment.
  setText(won ? wincoinsText : losecoinsText, getCoins());
  const int levels = _dataController ? _dataController->levels() : 0;
  engine::Button* button = (won ? homeBtnWinPanel : homeBtnLosePanel).get();
  // At 10, 20 and 30 levels the button reads "Next" and runs a reward action, for example
  // "LevelesRewards.level10Reward" at 10. At other counts it goes home. One call adds one of the
  // two actions, never both.
  if (levels == 10 || levels == 20 || levels == 30) {
    setText(won ? homeBtnWinText : homeBtnLoseText, "Next");
    const std::string reward = "LevelesRewards.level" + std::to_string(levels) + "Reward";
    if (button) button->onClick.add(reward);
  } else if (button) {
    button->onClick.add("GameController.Home", {}, this);
  }
  setActive(won ? LosePanel : WinPanel, false);
  setActive(won ? WinPanel : LosePanel, true);
  setActive(won ? WinPanelBG : LosePanelBG, true);
  if (Analyticsmanager* a = Analyticsmanager::instance.get()) {
    // With no level asset the event name is just the prefix "v13_".
    const LevelsSO* level = currentLevelAsset();
    const std::string name = "v13_" + (level ? level->objectiveText : std::string());
    if (won) a->LevelCompleteEvent(name); else a->LevelFailedEvent(name);
  }
}

// Asks the gameplay UI first, then the opponent, and last the saved selection passed through
// playableOr0. The data controller is fetched afresh instead of through the field, so this last
// step also works before Awake has run.
int GameController::currentLevel() const {
  if (InGameplayUIManager* panel = InGameplayUIManager::instance.get()) return panel->lvlNum;
  if (AIController* ai = AIController::instance.get()) return ai->level();
  DataController* d = DataController::instance();
  return LevelLibrary::get().playableOr0(d ? d->selectedLevels() : 0);
}

// Null without a References object, so callers test the result before reading from it.
const LevelsSO* GameController::currentLevelAsset() const {
  References* r = _references.get();
  return r ? r->level(currentLevel()) : nullptr;
}

// This is the slider's change action, for both the click and the stored volume. GamePaused places
// the sliders without notifying, so opening the pause overlay does not come through here or
// through setMusic.
void GameController::setSfx(float value) {
  play(GameplayAudioLibrary::slider);
  if (DataController* d = _dataController.get()) d->sfxVolume(value);
}

void GameController::setMusic(float value) {
  play(GameplayAudioLibrary::slider);
  if (DataController* d = _dataController.get()) d->musicVolume(value);
}

void GameController::UndoCLick() { play(GameplayAudioLibrary::undo); }

void GameController::ItemsSelectionCLick() {
  play(GameplayAudioLibrary::ItemClickSound);
  // Invoking the close button's own click runs whatever a tap on it would, so choosing an item
  // closes the buy panel by the same path as the player's tap.
  if (buyPanelOpen())
    if (engine::Button* close = BuyPanelCrossBtn.get()) close->onClick.invoke(close);
}

// Used both to read the balance and to refresh the label: callers that changed the coins call it
// and ignore the returned text. Without a data controller it shows 0.
std::string GameController::getCoins() {
  const int balance = _dataController ? _dataController->coins() : 0;
  const std::string s = std::to_string(balance);
  setText(coinsText, s);
  return s;
}

void GameController::gameWin() { play(GameplayAudioLibrary::win); }
void GameController::gameLose() { play(GameplayAudioLibrary::lose); }
void GameController::forwardCLick() { play(GameplayAudioLibrary::ForwardClick); }
void GameController::backwardCLick() { play(GameplayAudioLibrary::BackwardClick); }

// ---- categories bought once with coins ------------------------------------------------------

int GameController::coins() { return _dataController ? _dataController->coins() : 0; }

// The category comes from "lastSelectedCategory", which the offer stored before it opened the
// panel. getCoins runs last so the label shows the balance after the price is taken.
void GameController::UnlockCategory() {
  forwardCLick();
  CategoryPurchase::buySelected(*this);
  getCoins();
}

// These three go straight to the purchase with charging on. The balance is compared in
// CategoryPurchase::offer, before the purchase panel opens, not on this path.
void GameController::BuyNosePinsCategory() { CategoryPurchase::buy(*this, Category::NosePins, true); }
void GameController::BuyEyebrowsCategory() { CategoryPurchase::buy(*this, Category::EyeBrows, true); }
void GameController::BuyBlushCategory() { CategoryPurchase::buy(*this, Category::Blush, true); }
// Safe to wire to a tab that is already bought: outside a test build the offer returns without
// doing anything once the category's unlock key exists.
void GameController::ShowBuyNosePinsIfLocked() { CategoryPurchase::offer(*this, Category::NosePins); }
void GameController::ShowBuyEyebrowsPanelIfLocked() { CategoryPurchase::offer(*this, Category::EyeBrows); }
void GameController::ShowBuyBlushPanelIfLocked() { CategoryPurchase::offer(*this, Category::Blush); }

// The session still holds the refused category at this point, which is how the right tab is found.
// releaseRefused then clears it, so a second close touches no tab.
void GameController::closeNotEnoughCoinsPanel() {
  backwardCLick();
  setActive(NotEnoughCoinsPanel, false);
  CategoryPurchase::releaseRefused(*this);
}

// No tab is released here, because an offer that reaches this panel records no refusal. The
// remembered category stays in prefs until another offer gets this far and overwrites it.
void GameController::closePurchaseCategoryPanel() {
  backwardCLick();
  setActive(purchaseCategoryPanel, false);
}

}  // namespace velmora

using velmora::GameController;

// Publishes fields and operations under fixed string names. Button actions such as
// "GameController.UnlockCategory" use these names, so renaming an operation means changing the
// strings in the panel builders too, and odd spellings such as "UndoCLick" have to stay as they
// are. Several fields are filled at run time by the bind overloads, Awake or Start, so a value set
// on them beforehand may be replaced.
ENGINE_INSPECT(GameController) {
  cls.instance([] { return static_cast<engine::Component*>(GameController::instance()); })
      .field("TopCanvasAnimator", &GameController::TopCanvasAnimator).required()
      .field("tutorialStick", &GameController::tutorialStick).required()
      .field("tutorialScript", &GameController::tutorialScript).required()
      .field("coinsText", &GameController::coinsText).required()
      .field("wincoinsText", &GameController::wincoinsText).required()
      .field("losecoinsText", &GameController::losecoinsText).required()
      .field("CanvasAnimatorForbrushes", &GameController::CanvasAnimatorForbrushes)
      .field("_gameplaySoundController", &GameController::_gameplaySoundController)
      .field("_references", &GameController::_references).required()
      .field("inGameUIManager", &GameController::inGameUIManager)
      .field("soundSlider", &GameController::soundSlider).required()
      .field("musicSlider", &GameController::musicSlider).required()
      .field("MaxTime", &GameController::MaxTime)
      .field("_gameOverController", &GameController::_gameOverController)
      .field("_gameWinController", &GameController::_gameWinController)
      .field("_dataController", &GameController::_dataController)
      .field("UnclickablePanel", &GameController::UnclickablePanel).required()
      .field("_body", &GameController::_body)
      .field("_face", &GameController::_face)
      .field("_lips", &GameController::_lips)
      .field("_lipsNew", &GameController::_lipsNew)
      .field("_eyebrows", &GameController::_eyebrows)
      .field("_hairs", &GameController::_hairs)
      .field("_closedEye1", &GameController::_closedEye1)
      .field("_closedEye2", &GameController::_closedEye2)
      .field("_bodyAI", &GameController::_bodyAI)
      .field("_faceAI", &GameController::_faceAI)
      .field("_lipsAI", &GameController::_lipsAI)
      .field("_eyebrowsAI", &GameController::_eyebrowsAI)
      .field("_hairsAI", &GameController::_hairsAI)
      .field("Model0", &GameController::Model0)
      .field("Model1", &GameController::Model1)
      .field("Model2", &GameController::Model2)
      .field("Model3", &GameController::Model3)
      .field("ModelLips", &GameController::ModelLips)
      .field("ModelLipsAI", &GameController::ModelLipsAI)
      .field("AIReadyTime", &GameController::AIReadyTime)
      .field("_sceneMngmtController", &GameController::_sceneMngmtController)
      .field("_inGameplayUiManager", &GameController::_inGameplayUiManager)
      .field("loadingPanel", &GameController::loadingPanel).required()
      .field("gamePlayPanel", &GameController::gamePlayPanel).required()
      .field("PreviewPanel", &GameController::PreviewPanel).required()
      .field("SubmitPanel", &GameController::SubmitPanel).required()
      .field("WinPanel", &GameController::WinPanel).required()
      .field("WinPanelBG", &GameController::WinPanelBG).required()
      .field("LosePanel", &GameController::LosePanel).required()
      .field("LosePanelBG", &GameController::LosePanelBG).required()
      .field("NotEnoughCoinsPanel", &GameController::NotEnoughCoinsPanel).required()
      .field("purchaseCategoryPanel", &GameController::purchaseCategoryPanel).required()
      .field("BuyPanel", &GameController::BuyPanel).required()
      .field("notEnoughCoinsBuyPanel", &GameController::notEnoughCoinsBuyPanel).required()
      .field("homeBtnWinPanel", &GameController::homeBtnWinPanel).required()
      .field("homeBtnLosePanel", &GameController::homeBtnLosePanel).required()
      .field("homeBtnWinText", &GameController::homeBtnWinText).required()
      .field("homeBtnLoseText", &GameController::homeBtnLoseText).required()
      .field("GirlAnimator", &GameController::GirlAnimator).required()
      .field("AIAnimator", &GameController::AIAnimator).required()
      .field("SubmitPanelAnimator", &GameController::SubmitPanelAnimator).required()
      .field("AIScore", &GameController::AIScore)
      .field("GirlScore", &GameController::GirlScore)
      .field("BuyPanelCoinsText", &GameController::BuyPanelCoinsText).required()
      .field("AIScoreText", &GameController::AIScoreText).required()
      .field("GirlScoreText", &GameController::GirlScoreText).required()
      .field("timerText", &GameController::timerText).required()
      .field("purchaseCoinsText", &GameController::purchaseCoinsText).required()
      .field("notEnoughCoinsText", &GameController::notEnoughCoinsText)
      .field("blushCategoryPriceInCoins", &GameController::blushCategoryPriceInCoins)
      .field("nosepinsCategoryPriceInCoins", &GameController::nosepinsCategoryPriceInCoins)
      .field("eyebrowsCategoryPriceInCoins", &GameController::eyebrowsCategoryPriceInCoins)
      .field("nosepinLock", &GameController::nosepinLock).required()
      .field("eyebrowLock", &GameController::eyebrowLock).required()
      .field("blushLock", &GameController::blushLock).required()
      .field("BuyPanelCrossBtn", &GameController::BuyPanelCrossBtn).required()
      .property("gameStatus", [](GameController&) { return GameController::gameStatus(); })
      .property("countdownLength", [](GameController& g) { return g.countdownLength(); })
      .op("GameStart", &GameController::GameStart)
      .op("GamePaused", &GameController::GamePaused)
      .op("GameResumed", &GameController::GameResumed)
      .op("GameRestart", &GameController::GameRestart)
      .op("Home", &GameController::Home)
      .op("ShowPreviewPanel", &GameController::ShowPreviewPanel)
      .op("hidePreviewPanel", &GameController::hidePreviewPanel)
      .op("showSubmitPanel", &GameController::showSubmitPanel)
      .op("setSfx", &GameController::setSfx)
      .op("setMusic", &GameController::setMusic)
      .op("UndoCLick", &GameController::UndoCLick)
      .op("ItemsSelectionCLick", &GameController::ItemsSelectionCLick)
      .op("getCoins", &GameController::getCoins)
      .op("gameWin", &GameController::gameWin)
      .op("gameLose", &GameController::gameLose)
      .op("forwardCLick", &GameController::forwardCLick)
      .op("backwardCLick", &GameController::backwardCLick)
      .op("UnlockCategory", &GameController::UnlockCategory)
      .op("BuyNosePinsCategory", &GameController::BuyNosePinsCategory)
      .op("BuyEyebrowsCategory", &GameController::BuyEyebrowsCategory)
      .op("BuyBlushCategory", &GameController::BuyBlushCategory)
      .op("coins", &GameController::coins)
      .op("closeNotEnoughCoinsPanel", &GameController::closeNotEnoughCoinsPanel)
      .op("ShowBuyBlushPanelIfLocked", &GameController::ShowBuyBlushPanelIfLocked)
      .op("closePurchaseCategoryPanel", &GameController::closePurchaseCategoryPanel)
      .op("ShowBuyNosePinsIfLocked", &GameController::ShowBuyNosePinsIfLocked)
      .op("ShowBuyEyebrowsPanelIfLocked", &GameController::ShowBuyEyebrowsPanelIfLocked);
}
