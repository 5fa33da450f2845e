// The match scene: the stage with the level's background, the five model sets and the opponent;
// the match screens over it; the start-up objects the chosen set's registry wakes in order.
#include "ads/AdsController.h"
#include "catalog/LevelLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "looks/ResultPhoto.h"
#include "match/AIController.h"
#include "match/BuyPanel.h"
#include "match/CameraController.h"
#include "match/CategoryPurchasePanel.h"
#include "match/GameController.h"
#include "match/GameOverController.h"
#include "match/GameWinController.h"
#include "match/GameplayPanel.h"
#include "match/InGameController.h"
#include "match/InGameplayUIManager.h"
#include "match/LevelController.h"
#include "match/LevelManager.h"
#include "match/LevelWin_FailScript.h"
#include "match/LevelesRewards.h"
#include "match/LoadingPanel.h"
#include "match/MatchPrefetch.h"
#include "match/MatchStyle.h"
#include "match/ModeController.h"
#include "match/ModelBinding.h"
#include "match/ModelFigure.h"
#include "match/RivalModel.h"
#include "match/ObjectiveController.h"
#include "match/PauseController.h"
#include "match/PausePanel.h"
#include "match/PreviewPanel.h"
#include "match/References.h"
#include "match/ResultPanel.h"
#include "match/RewardsPanel.h"
#include "match/RivalBadge.h"
#include "match/ScoreCard.h"
#include "match/ScoreCardPanel.h"
#include "match/ScreenPrefetch.h"
#include "match/SelectedModel.h"
#include "match/StageBackdrop.h"
#include "match/SubmitPanel.h"
#include "match/TemporaryPlayScript.h"
#include "match/WardrobePanel.h"
#include "match/currentMode.h"
#include "match/timerrrr.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using engine::GameObject;

namespace {

// The model sets, in SelectedModel's order: the set's art and the name its objects end in (the
// set's references are `referencesModel<name>`, its model `girlModel<name>`).
struct SetInfo {
  const char* art;
  const char* name;
};
constexpr SetInfo kSets[] = {
    {"model1", "1"}, {"dark", "Dark"}, {"east", "East"}, {"indian", "Indian"}, {"caucasian", "Caucasian"},
};

// Sprite orders: the backdrop, then the player's layers, then the opponent's.
constexpr int kBackdropOrder = -1000;
constexpr int kGirlOrder = 100;
constexpr int kOpponentOrder = 300;

// Drawing order of the canvases over the stage.
constexpr int kScreensOrder = 10;
constexpr int kPauseOrder = 20;

// The halo a winning model glows with; unseen until the result animations raise it.
void glow(GameObject* parent, float height, int order) {
  auto* r = box(parent, "Glow", Place::at(kTop, {height * 0.8f, height * 1.14f}, {0, -height * 0.05f}))
                ->AddComponent<engine::SpriteRenderer>();
  r->sprite = "fx/win_glow";
  r->order = order;
  r->color.a = 0;
}

}  // namespace

void buildGame1Scene(engine::Scene&) {
  const MatchStyle& m = matchStyle();
  GameObject* sound = GameObject::Create("GameplaySoundController");
  authorGameplaySounds(*sound->AddComponent<GameplaySoundController>());
  GameObject::Create("GameAdsController")->AddComponent<GameAdsController>();
  GameObject::Create("LevelWin_FailScript")->AddComponent<LevelWin_FailScript>();
  GameObject::Create("currentMode")->AddComponent<currentMode>()->currentCharacter = "VSAI";
  GameObject::Create("timerrrr")->AddComponent<timerrrr>();
  GameObject* props = GameObject::Create("LevelProps");
  props->AddComponent<CameraController>();
  props->AddComponent<ObjectiveController>();
  props->AddComponent<LevelController>();
  props->AddComponent<LevelManager>();
  props->AddComponent<ModeController>();
  props->AddComponent<TemporaryPlayScript>();

  // The stage: sprites under the match screens. The girl animator moves the player between her
  // poses, so it sits on the root of the stage and the screens.
  GameObject* match = box(nullptr, "Match", Place::fill());
  auto* girlAnimator = match->AddComponent<engine::Animator>();
  girlAnimator->controller = "match/Girl";
  GameObject* stage = box(match, "Stage", Place::fill());
  GameObject* backdrop = box(stage, "Background", Place::fill());
  auto* backdropRenderer = backdrop->AddComponent<engine::SpriteRenderer>();
  // The level's own backdrop from the first frame; the beach stands in for a level without one.
  const LevelsSO* played = playedLevel();
  backdropRenderer->sprite = played && !played->levelBackground.empty() ? played->levelBackground : "scenes/bg_beach";
  backdropRenderer->order = kBackdropOrder;
  auto* backdropImage = backdrop->AddComponent<engine::Image>();
  backdropImage->sprite = backdropRenderer->sprite;
  auto* stageBackdrop = backdrop->AddComponent<StageBackdrop>();
  stageBackdrop->source = backdropImage;
  stageBackdrop->target = backdropRenderer;

  GameObject* playerSlot = box(stage, "PlayerSlot", Place::at(kTop, {}, m.place.girl));
  glow(playerSlot, m.size.girlHeight, kGirlOrder - 1);
  GameObject* aiSlot = box(stage, "AISlot", Place::at(kTop, {}, m.place.opponent));
  // The opponent: the object its animator moves, holding her figure and her halo.
  GameObject* aiModel = box(aiSlot, "AIModel", Place::at(kTop, {}));
  const float aiHeight = m.size.girlHeight * m.size.versusScale;
  glow(aiModel, aiHeight, kOpponentOrder - 1);
  ModelFigure opponent = ModelFigure::build(
      aiModel, {"AIFigure", modelSetSprites(RivalModel::currentSet()), kOpponentOrder, aiHeight, false, "BlinkSlow"});
  auto* aiAnimator = aiModel->AddComponent<engine::Animator>();
  aiAnimator->controller = "match/AI";
  aiModel->SetActive(false);

  // The match screens, in drawing order.
  GameObject* screens = box(match, "GameCanvas", Place::fill());
  screens->AddComponent<engine::Canvas>()->sortingOrder = kScreensOrder;
  GameplayHandles gameplay = buildGameplayPanel(screens);
  BuyPanelHandles buy = buildBuyPanel(gameplay.root.get());
  PreviewHandles preview = buildPreviewPanel(screens);
  GameObject* veils = box(screens, "ResultVeils", Place::fill());
  SubmitHandles submit = buildSubmitPanel(screens);
  ScoreCardHandles card = buildScoreCardPanel(submit.scoreCardMount.get());
  ResultHandles win = buildResultPanel(veils, screens, true);
  ResultHandles lose = buildResultPanel(veils, screens, false);
  RewardsHandles rewards = buildRewardsPanel(screens, 3);
  CategoryPurchaseHandles category = buildCategoryPurchasePanel(screens);
  GameObject* unclickable = box(screens, "UnclickablePanel", Place::fill());
  unclickable->AddComponent<engine::Image>()->color.a = 0;  // invisible, but it takes every press
  // While a brush works the strip of tabs and items is dimmed, so the player sees why a tap there
  // does nothing for a moment.
  auto* dim = box(unclickable, "StripDim", Place::at(kBottom, {1080, 500}, {0, 0}))->AddComponent<engine::Image>();
  dim->color = engine::Color::rgba(30, 16, 48, 110);
  dim->raycastTarget = false;
  unclickable->SetActive(false);
  LoadingHandles loading = buildLoadingPanel(screens);

  // The pause overlay and its relay, above the screens.
  PauseHandles pause = buildPausePanel(match, kPauseOrder);
  kit::bind(pause.root->AddComponent<PauseController>(), "PausePanel", pause,
            [](PauseController& p, const PauseHandles& h) { p.containerGO = h.canvas; });
  pause.root->AddComponent<InGameController>();

  // The result overlays fade the veils; the match only looks them up.
  win.background->AddComponent<GameWinController>()->containerGO = win.backgroundGroup;
  lose.background->AddComponent<GameOverController>()->containerGO = lose.backgroundGroup;

  auto* scoreCard = card.root->AddComponent<ScoreCard>();
  kit::bind(scoreCard, "ScoreCard", card);
  // The rewards component stays awake while its panel is hidden, so the result's button finds it.
  auto* levelRewards = box(screens, "LevelesRewards", Place::fill())->AddComponent<LevelesRewards>();
  kit::bind(levelRewards, "RewardsPanel", rewards, [](LevelesRewards& l, const RewardsHandles& h) {
    l.RewardsPanel = h.RewardsPanel;
    l.levelsReward = h.levelsReward;
    l.particlesEffect1W = h.particlesEffect1W;
    l.particlesEffect2W = h.particlesEffect2W;
    l.level10 = {"rewards/level10", "icons/dress/05", "icons/shoes/04"};
    l.level20 = {"rewards/level20", "icons/dress/07", "icons/purse/04"};
    l.level30 = {"rewards/level30", "icons/dress/08", "icons/necklace/05"};
  });

  // The opponent's name on the top bar and on her score plate, her avatar as the top bar shows it.
  auto* barBadge = gameplay.generalButtons->AddComponent<RivalBadge>();
  barBadge->names = {gameplay.aiName};
  auto* plateBadge = submit.root->AddComponent<RivalBadge>();
  plateBadge->names = {submit.aiName};
  plateBadge->source = gameplay.aiAvatar;
  plateBadge->avatars = {submit.aiAvatar};

  // The screens hidden at the start are made ready over the match's first frames.
  auto* prefetch = GameObject::Create("ScreenPrefetch")->AddComponent<ScreenPrefetch>();
  prefetch->roots = {aiModel, submit.root, win.root, win.background, lose.root, lose.background, preview.root,
                     rewards.RewardsPanel};

  // Start-up objects, inactive until the chosen set's registry wakes them.
  GameObject* controllerObject = GameObject::Create("GameController");
  auto* controller = controllerObject->AddComponent<GameController>();
  controllerObject->SetActive(false);
  GameObject* aiObject = GameObject::Create("AIController");
  aiObject->AddComponent<AIController>();
  aiObject->SetActive(false);

  authorBaseModels(*controller);
  controller->UnclickablePanel = unclickable;
  kit::bind(controller, "gamePlayPanel", gameplay);
  kit::bind(controller, "PreviewPanel", preview);
  kit::bind(controller, "SubmitPanel", submit);
  kit::bind(controller, "loadingPanel", loading);
  kit::bind(controller, "BuyPanel", buy);
  kit::bind(controller, "purchaseCategoryPanel", category);
  kit::bind(controller, "PausePanel", pause);
  kit::bind(controller, "WinPanel", win, [](GameController& g, const ResultHandles& h) { g.bindResult(h, true); });
  kit::bind(controller, "LosePanel", lose, [](GameController& g, const ResultHandles& h) { g.bindResult(h, false); });
  // Save photo on both panels: the run's photo saver draws the look ahead once a button shows.
  ResultPhoto* photo = ResultPhoto::ensure();
  for (const ResultHandles* h : {&win, &lose})
    kit::bind(photo, "SavePhoto", *h, [](ResultPhoto& p, const ResultHandles& r) { p.watch(r.photoButton.get()); });

  // The five model sets: a registry each and the model it shows, all inactive.
  GameObject* sets = GameObject::Create("ModelSets");
  auto* chooser = GameObject::Create("SelectedModel")->AddComponent<SelectedModel>();
  engine::Weak<engine::GameObject>* pairs[][2] = {
      {&chooser->referencesModel1, &chooser->girlModel1},
      {&chooser->referencesModelDark, &chooser->girlModelDark},
      {&chooser->referencesModelEast, &chooser->girlModelEast},
      {&chooser->referencesModelIndian, &chooser->girlModelIndian},
      {&chooser->referencesModelCaucasian, &chooser->girlModelCaucasian},
  };
  for (size_t i = 0; i < std::size(kSets); ++i) {
    ModelFigure girl =
        ModelFigure::build(playerSlot, {std::string("girlModel") + kSets[i].name, modelSetSprites(kSets[i].art), kGirlOrder, m.size.girlHeight, true});
    if (engine::SpriteRenderer* hairItem = girl.renderer("hairItem")) hairItem->gameObject()->SetActive(false);
    auto* brushes = girl.fx->AddComponent<engine::Animator>();
    brushes->controller = "match/Brushes";
    girl.root->SetActive(false);
    GameObject* registryObject = GameObject::Create(std::string("referencesModel") + kSets[i].name, sets);
    auto* registry = registryObject->AddComponent<References>();
    bindModelSet(*registry, girl, opponent);
    registry->CanvasAnimatorForBrushes = brushes;
    registry->GirlAnimator = girlAnimator;
    registry->AIAnimator = aiAnimator;
    registry->gameController = controllerObject;
    registry->inGameUI = gameplay.wardrobeMount;
    registry->aiController = aiObject;
    registry->generalBtn = gameplay.generalButtons;
    registry->levels = LevelLibrary::get().shared();
    registryObject->SetActive(false);
    *pairs[i][0] = registryObject;
    *pairs[i][1] = girl.root;
  }
  // The wardrobe's tab locks and the tutorial's pointer, which the controller shows and hides.
  WardrobeLinkHandles wardrobe = WardrobePanelHandles::mount(gameplay, preview, buy);
  kit::bind(controller, "WardrobePanel", wardrobe, [](GameController& c, const WardrobeLinkHandles& h) {
    c.nosepinLock = h.nosepinLock;
    c.eyebrowLock = h.eyebrowLock;
    c.blushLock = h.blushLock;
    c.tutorialStick = h.tutorialStick;
    c.tutorialScript = h.tutorialScript;
    c.TopCanvasAnimator = h.topCanvasAnimator;
  });
  // The wardrobe sets the level's background at the level's start; the stage's backdrop draws it.
  if (auto* manager = gameplay.wardrobeMount->GetComponent<InGameplayUIManager>()) manager->Background = backdropImage;
}

}  // namespace velmora
