// The tutorial level: one model on the beach stage and a guided screen over it, played on the
// tutorial's own level asset.
#include "ads/AdUnits.h"
#include "audio/SoundControllers.h"
#include "catalog/LevelLibrary.h"
#include "catalog/LevelLoader.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/CameraController.h"
#include "match/MatchPrefetch.h"
#include "match/ModelBinding.h"
#include "match/ModelFigure.h"
#include "match/References.h"
#include "match/StageBackdrop.h"
#include "profile/DataController.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"
#include "scenes/kit/Kit.h"
#include "wardrobe/TutorialLevelController.h"
#include "wardrobe/TutorialLevelManager.h"
#include "wardrobe/TutorialLevelPanel.h"

namespace velmora {

using namespace kit;
using engine::GameObject;

namespace {

// The tutorial's level asset, read once; an unreadable file leaves the tutorial without items.
std::shared_ptr<LevelsSO> tutorialLevel() {
  static std::shared_ptr<LevelsSO> level = [] {
    std::vector<std::string> errors;
    auto loaded = LevelLoader::loadFile(assetRoot() + "/tutorial/Tutorial.json", errors);
    for (const std::string& e : errors) engine::logError("tutorial level: ", e);
    return loaded ? std::make_shared<LevelsSO>(std::move(*loaded)) : std::make_shared<LevelsSO>();
  }();
  return level;
}

}  // namespace

void buildGameplayScene(engine::Scene&) {
  GameObject* sound = GameObject::Create("GameplaySoundController");
  authorGameplaySounds(*sound->AddComponent<GameplaySoundController>());
  std::shared_ptr<LevelsSO> level = tutorialLevel();

  // The girl animator sits over the stage, as in the match, so the model's poses play here too.
  GameObject* root = box(nullptr, "Tutorial", Place::fill());
  auto* girlAnimator = root->AddComponent<engine::Animator>();
  girlAnimator->controller = "match/Girl";
  GameObject* stage = box(root, "Stage", Place::fill());
  auto* bg = box(stage, "Background", Place::fill())->AddComponent<engine::SpriteRenderer>();
  bg->sprite = level->levelBackground.empty() ? "scenes/bg_beach" : level->levelBackground;
  bg->order = -1000;
  // The camera shades the backdrop while it frames the face, as in the match; the backdrop's
  // image (outside every canvas, never drawn itself) is where the level's picture is set.
  auto* bgSource = bg->gameObject()->AddComponent<engine::Image>();
  bgSource->sprite = bg->sprite;
  auto* stageBackdrop = bg->gameObject()->AddComponent<StageBackdrop>();
  stageBackdrop->source = bgSource;
  stageBackdrop->target = bg;
  GameObject* slot = box(stage, "PlayerSlot", Place::at(kTop, {}, {0, 150}));
  box(slot, "Glow", Place::at(kTop, {}));
  // The model the player chose, as the match draws her.
  DataController* profile = DataController::instance();
  const std::string chosen = modelSetFor(profile ? profile->modelCharacter() : 0);
  ModelFigure girl = ModelFigure::build(slot, {"girlModel1", modelSetSprites(chosen), 100, 1250, true});
  if (engine::SpriteRenderer* hairItem = girl.renderer("hairItem")) hairItem->gameObject()->SetActive(false);
  GameObject* absent = box(stage, "NoOpponent", Place::at(kTop, {}));
  ModelFigure nobody = ModelFigure::build(absent, {"AIFigure", modelSetSprites("model1"), 0, 100, false});
  box(absent, "Glow", Place::at(kTop, {}));
  auto* aiAnimator = absent->AddComponent<engine::Animator>();
  aiAnimator->controller = "match/AI";
  absent->SetActive(false);
  auto* brushes = girl.fx->AddComponent<engine::Animator>();
  brushes->controller = "match/Brushes";
  auto* registry = GameObject::Create("References")->AddComponent<References>();
  bindModelSet(*registry, girl, nobody);
  registry->CanvasAnimatorForBrushes = brushes;
  // The four base models share one set; the chosen one's own face, hair and body go on it, as
  // the match puts them.
  const int character = profile ? profile->modelCharacter() : 0;
  if (character >= 0 && character <= 3) {
    const ModelRig& rig = ModelRig::get();
    if (auto base = rig.baseModels.find("Model" + std::to_string(character)); base != rig.baseModels.end())
      wearBaseModel({registry->body.get(), registry->face.get(), registry->lips.get(), registry->eyebrows.get(),
                     registry->hairs.get(), registry->closedEye1.get(), registry->closedEye2.get()},
                    character, base->second, rig.modelLips);
  }
  registry->levels = LevelLibrary::get().shared();
  registry->GirlAnimator = girlAnimator;
  registry->AIAnimator = aiAnimator;

  TutorialLevelPanelHandles screen = TutorialLevelPanelHandles::build();
  auto* controller = GameObject::Create("TutorialLevelController")->AddComponent<TutorialLevelController>();
  kit::bind(controller, "TutorialLevelPanel", screen, [&](TutorialLevelController& c, const TutorialLevelPanelHandles& h) {
    c.Tutoriallevel = level;
    c.scrollView = h.scrollView;
    c.ObjectiveText = h.ObjectiveText;
    c.ObjectivePanel = h.ObjectivePanel;
    c.ClickDressHand = h.ClickDressHand;
    c.EquipDressHand = h.EquipDressHand;
    c.ClickShoesHand = h.ClickShoesHand;
    c.EquipShoesHand = h.EquipShoesHand;
    c.ClickOnMakeupHand = h.ClickOnMakeupHand;
    c.HomeHand = h.HomeHand;
    c.ClickLipstickHand = h.ClickLipstickHand;
    c.EquipLipstickHand = h.EquipLipstickHand;
    c.DressUpWindow = h.DressUpWindow;
    c.MakeUpWindow = h.MakeUpWindow;
    c.ShoeButtonToDisable = h.shoesTab;
    c.DressButtonToDisable = h.dressTab;
    c.LipstickButtonToDisable = h.lipstickTab;
    c.categoryButtons = {h.dressTab, h.shoesTab, h.lipstickTab};
    c.dressBtn = h.dressBtn;
    c.shoesBtn = h.shoesBtn;
    c.lipstickBtn = h.lipstickBtn;
  });
  // While the make-up window shows, the camera frames her face as the match's make-up half does.
  auto* camera = GameObject::Create("CameraController")->AddComponent<CameraController>();
  camera->stage = stage;
  camera->backdrop = bg->gameObject();
  camera->face = registry->face.get();
  camera->closeUpWindow = screen.MakeUpWindow;
  // The simpler flow rides along: it shows the tutorial's screen when it wakes.
  auto* manager = GameObject::Create("TutorialLevelManager")->AddComponent<TutorialLevelManager>();
  manager->level = level;
  manager->referencesToEnable = {screen.root};

  // The registry wakes the tutorial in order: its controller, its screen, the simpler flow and
  // the make-up button.
  registry->gameController = controller->gameObject();
  registry->inGameUI = screen.root;
  registry->aiController = manager->gameObject();
  registry->generalBtn = screen.makeupButton->gameObject();
  for (GameObject* g : {controller->gameObject(), screen.root.get(), manager->gameObject()}) g->SetActive(false);
}

}  // namespace velmora
