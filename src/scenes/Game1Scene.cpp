// The match scene: the stage with the level's background, the five model sets and the opponent;
// the match screens over it; the start-up objects the chosen set's registry wakes in order.
#include "ads/AdsController.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "match/AIController.h"
#include "match/GameController.h"
#include "match/GameplayPanel.h"
#include "match/LevelLibrary.h"
#include "match/LevelWin_FailScript.h"
#include "match/LoadingPanel.h"
#include "match/ModelBinding.h"
#include "match/ModelFigure.h"
#include "match/PreviewPanel.h"
#include "match/References.h"
#include "match/ResultPanel.h"
#include "match/SelectedModel.h"
#include "match/SubmitPanel.h"
#include "match/WardrobePanel.h"
#include "match/currentMode.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

namespace {

// The model sets, in SelectedModel's order: the set's art name and its object names.
struct SetInfo {
  const char* art;
  const char* registry;
  const char* girl;
};
constexpr SetInfo kSets[] = {
    {"model1", "referencesModel1", "girlModel1"},
    {"dark", "referencesModelDark", "girlModelDark"},
    {"east", "referencesModelEast", "girlModelEast"},
    {"indian", "referencesModelIndian", "girlModelIndian"},
    {"caucasian", "referencesModelCaucasian", "girlModelCaucasian"},
};

constexpr float kGirlHeight = 1250;

}  // namespace

void buildGame1Scene(engine::Scene&) {
  GameObject* sound = GameObject::Create("GameplaySoundController");
  authorGameplaySounds(*sound->AddComponent<GameplaySoundController>());
  GameObject::Create("GameAdsController")->AddComponent<GameAdsController>();
  GameObject::Create("LevelWin_FailScript")->AddComponent<LevelWin_FailScript>();
  GameObject::Create("currentMode")->AddComponent<currentMode>()->currentCharacter = "VSAI";

  // The stage: sprites under the match screens. The girl animator drives the player's place
  // and the screens' entrances, so it sits on the root of both.
  GameObject* match = fill(nullptr, "Match");
  auto* girlAnimator = match->AddComponent<engine::Animator>();
  girlAnimator->controller = "match/Girl";
  GameObject* stage = fill(match, "Stage");
  GameObject* backdrop = fill(stage, "Background");
  auto* bg = backdrop->AddComponent<engine::SpriteRenderer>();
  bg->sprite = "scenes/bg_beach";
  bg->order = -1000;

  GameObject* playerSlot = node(stage, "PlayerSlot", kTop, {0, 150});
  GameObject* aiSlot = node(stage, "AISlot", kTop, {260, 330});
  ModelFigure::Spec aiSpec{"AIModel", modelSetSprites("model1"), 300, kGirlHeight * 0.88f, false};
  ModelFigure opponent = ModelFigure::build(aiSlot, aiSpec);
  auto* aiAnimator = opponent.root->AddComponent<engine::Animator>();
  aiAnimator->controller = "match/AI";
  opponent.root->SetActive(false);

  // The match screens.
  GameObject* screens = GameObject::Create("GameCanvas", match);
  screens->transform().stretch();
  screens->AddComponent<engine::Canvas>()->sortingOrder = 10;
  GameplayPanel gameplay = GameplayPanel::build(screens);
  PreviewPanel preview = PreviewPanel::build(screens);
  GameObject* veils = fill(screens, "ResultVeils");
  SubmitPanel submit = SubmitPanel::build(screens);
  ResultPanel win = ResultPanel::build(veils, screens, true);
  ResultPanel lose = ResultPanel::build(veils, screens, false);
  LoadingPanel loading = LoadingPanel::build(screens);

  // Start-up objects, inactive until the chosen set's registry wakes them.
  GameObject* controllerObject = GameObject::Create("GameController");
  auto* controller = controllerObject->AddComponent<GameController>();
  controllerObject->SetActive(false);
  GameObject* aiObject = GameObject::Create("AIController");
  aiObject->AddComponent<AIController>();
  aiObject->SetActive(false);

  authorBaseModels(*controller);
  controller->coinsText = gameplay.coinsText;
  controller->gamePlayPanel = gameplay.panel;
  controller->PreviewPanel = preview.panel;
  controller->SubmitPanel = submit.panel;
  controller->timerText = submit.timerText;
  controller->GirlScoreText = submit.girlScoreText;
  controller->AIScoreText = submit.aiScoreText;
  controller->WinPanel = win.panel;
  controller->WinPanelBG = win.background;
  controller->wincoinsText = win.coinsText;
  controller->homeBtnWinPanel = win.homeButton;
  controller->homeBtnWinText = win.homeText;
  controller->LosePanel = lose.panel;
  controller->LosePanelBG = lose.background;
  controller->losecoinsText = lose.coinsText;
  controller->homeBtnLosePanel = lose.homeButton;
  controller->homeBtnLoseText = lose.homeText;
  controller->loadingPanel = loading.panel;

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
  std::vector<LevelsSO*> levels = LevelLibrary::get().pointers();
  for (size_t i = 0; i < std::size(kSets); ++i) {
    ModelFigure::Spec spec{kSets[i].girl, modelSetSprites(kSets[i].art), 100, kGirlHeight, true};
    ModelFigure girl = ModelFigure::build(playerSlot, spec);
    if (engine::SpriteRenderer* hairItem = girl.renderer("hairItem")) hairItem->gameObject()->SetActive(false);
    girl.root->SetActive(false);
    GameObject* registryObject = GameObject::Create(kSets[i].registry, sets);
    auto* registry = registryObject->AddComponent<References>();
    bindModelSet(*registry, girl, opponent);
    registry->GirlAnimator = girlAnimator;
    registry->AIAnimator = aiAnimator;
    registry->gameController = controllerObject;
    registry->inGameUI = gameplay.wardrobeMount;
    registry->aiController = aiObject;
    registry->generalBtn = gameplay.generalButtons;
    registry->levels = levels;
    registryObject->SetActive(false);
    *pairs[i][0] = registryObject;
    *pairs[i][1] = girl.root;
  }
  WardrobePanelHandles::mount(gameplay, preview, *controller, *chooser);
}

}  // namespace velmora
