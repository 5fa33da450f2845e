/*
 * Holds small components that prepare the application and load its scenes. Several register
 * themselves as a shared instance in Awake and survive scene loads, so other code reaches them
 * through instance(). Device memory drives two of them: MobileSpec sets the "DoNotShowAds"
 * preference and ScreenResolution lowers the resolution. The unlock and lock components change
 * that same preference together with the test build flag.
 */
#include "menus/BootComponents.h"

#include "engine/Camera.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "profile/Prefs.h"

namespace velmora {
namespace {
const char* sceneName(Scenes s) {
  switch (s) {
    case Scenes::Splash: return "Splash";
    case Scenes::MainMenu: return "MainMenu";
    case Scenes::Game1: return "Game1";
  }
  // Reached only by a number outside the enum, such as one cast from an integer.
  return "";
}
}  // namespace

void SceneMngmtController::Awake() {
  // A second controller is neither registered nor kept across scene loads, but it is not destroyed
  // either. The same object may pass here again.
  if (SceneMngmtController* first = _instance.registeredObject(); first && first != this) return;
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void SceneMngmtController::LoadScene(Scenes i, bool Additive) {
  engine::World::current().LoadScene(sceneName(i), Additive);
}

void CheckIfTestBuild::Awake() {
  if (_instance.registered()) return;
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void UnlockAllGame::Awake() {
  if (_instance.registered()) return;
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void UnlockAllGame::UnlockCompleteGame() {
  prefs().SetInt("DoNotShowAds", 1);
  // The preference is written in any case; the flag changes only if a CheckIfTestBuild has
  // registered.
  if (auto* c = CheckIfTestBuild::instance()) c->testBuild = true;
}

void LockAllGame::Awake() {
  if (_instance.registered()) return;
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void LockAllGame::LockCompleteGame() {
  if (auto* c = CheckIfTestBuild::instance()) c->testBuild = false;
  // Removes the key instead of storing 0. With 1024 MB or less, MobileSpec sets it again at its
  // next Awake.
  prefs().DeleteKey("DoNotShowAds");
}

void MobileSpec::Awake() {
  // Runs in the registration step, so the ad manager's set-up already sees the key.
  if (device().memoryMB() <= 1024) prefs().SetInt("DoNotShowAds", 1);
}

// Scales both sides in place and cuts off fractions; both limits are inclusive. At 2048 MB, 1125 x
// 2436 becomes 787 x 1705; above that nothing changes.
void ScreenResolution::chooseResolution(int memoryMB, int& width, int& height) {
  if (memoryMB <= 1024) {
    width = static_cast<int>(width * 0.5);
    height = static_cast<int>(height * 0.5);
  } else if (memoryMB <= 2048) {
    width = static_cast<int>(width * 0.7);
    height = static_cast<int>(height * 0.7);
  }
}

void ScreenResolution::Awake() {
  // Must come first: a duplicate that went on would scale the screen a second time.
  if (instance.registered() && instance.registeredObject() != this) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  instance = this;
  engine::World::current().targetFrameRate = 60;
  int mem = device().memoryMB();
  if (mem > 2048) return;
  int w = engine::Screen::width(), h = engine::Screen::height();
  chooseResolution(mem, w, h);
  engine::Screen::SetResolution(w, h, true);
}

void CameraViewportHandler::Start() { _camera = gameObject()->GetComponent<engine::Camera>(); }

void CameraViewportHandler::Update() {
  auto* cam = dynamic_cast<engine::Camera*>(_camera.get());
  // Skips the frame without a camera, and avoids dividing by a zero width.
  if (!cam || engine::Screen::width() <= 0) return;
  // The orthographic size is half the visible height, so this keeps the visible width at
  // sceneWidth. A sceneWidth of 10 on 1080 x 1920 gives about 8.89.
  cam->orthographicSize = sceneWidth / static_cast<float>(engine::Screen::width()) * 0.5f *
                          static_cast<float>(engine::Screen::height());
}

// The latest one to awake takes over, unlike the first-come components above.
void CinematicController::Awake() { _instance = this; }

void CinematicController::PlayCutScene(int Checkpoint) {
  if (Checkpoint < 0 || static_cast<size_t>(Checkpoint) >= Cutscenes.size()) {
    engine::logWarning("PlayCutScene: no cut-scene record at index ", Checkpoint);
    return;
  }
  // A record whose object is gone is passed over silently.
  if (auto* g = Cutscenes[static_cast<size_t>(Checkpoint)].cutscene.get()) g->SetActive(true);
}

void play::Start() {
  if (auto* s = playthis.get()) s->Play();
}

void MainMenuUI::SelectLevel(int levelIndex) {
  // Stored before the load, so the new scene can read it.
  prefs().SetInt("SelectedLevel", levelIndex);
  engine::World::current().LoadScene("Gameplay");
}

}  // namespace velmora

using namespace velmora;

ENGINE_ENUM(Scenes, {{0, "Splash"}, {1, "MainMenu"}, {2, "Game1"}});

ENGINE_INSPECT(SceneMngmtController) {
  cls.instance([] { return static_cast<engine::Component*>(SceneMngmtController::instance()); })
      .op("LoadScene", &SceneMngmtController::LoadScene);
}
ENGINE_INSPECT(CheckIfTestBuild) {
  cls.instance([] { return static_cast<engine::Component*>(CheckIfTestBuild::instance()); })
      .field("testBuild", &CheckIfTestBuild::testBuild);
}
ENGINE_INSPECT(UnlockAllGame) {
  cls.instance([] { return static_cast<engine::Component*>(UnlockAllGame::instance()); })
      .op("UnlockCompleteGame", &UnlockAllGame::UnlockCompleteGame);
}
ENGINE_INSPECT(LockAllGame) {
  cls.instance([] { return static_cast<engine::Component*>(LockAllGame::instance()); })
      .op("LockCompleteGame", &LockAllGame::LockCompleteGame);
}
ENGINE_INSPECT(MobileSpec) {}
ENGINE_INSPECT(ScreenResolution) {}
ENGINE_INSPECT(CameraViewportHandler) { cls.field("sceneWidth", &CameraViewportHandler::sceneWidth); }
ENGINE_INSPECT(CinematicController) {
  cls.field("Cutscenes", &CinematicController::Cutscenes).op("PlayCutScene", &CinematicController::PlayCutScene);
}
ENGINE_INSPECT(play) { cls.field("playthis", &play::playthis); }
ENGINE_INSPECT(MainMenuUI) { cls.op("SelectLevel", &MainMenuUI::SelectLevel); }
