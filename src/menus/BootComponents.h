#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/audio/Audio.h"
#include "match/LevelData.h"

namespace velmora {

/// The scene loader: loads the scenes named by `Scenes`, replacing or additively.
class SceneMngmtController : public engine::Behaviour<SceneMngmtController> {
 public:
  static inline engine::ClassInstance<SceneMngmtController> _instance;
  static SceneMngmtController* instance() { return _instance.get(); }
  /// Loads the scene named by i; additive adds it to the open scenes.
  void LoadScene(Scenes i, bool Additive);
  void Awake() override;
};

/// Holds the all-unlocked flag: while set, every lockable item and category counts as owned.
class CheckIfTestBuild : public engine::Behaviour<CheckIfTestBuild> {
 public:
  static inline engine::ClassInstance<CheckIfTestBuild> _instance;
  static CheckIfTestBuild* instance() { return _instance.get(); }
  bool testBuild = false;
  void Awake() override;
};

/// Premium switch: unlocks the whole game and switches ordinary adverts off.
class UnlockAllGame : public engine::Behaviour<UnlockAllGame> {
 public:
  static inline engine::ClassInstance<UnlockAllGame> _instance;
  static UnlockAllGame* instance() { return _instance.get(); }
  void UnlockCompleteGame();
  void Awake() override;
};

/// Premium switch: relocks the game and lets ordinary adverts show again.
class LockAllGame : public engine::Behaviour<LockAllGame> {
 public:
  static inline engine::ClassInstance<LockAllGame> _instance;
  static LockAllGame* instance() { return _instance.get(); }
  void LockCompleteGame();
  void Awake() override;
};

/// The device check: a device with at most 1024 MB gets no banners and no interstitials.
class MobileSpec : public engine::Behaviour<MobileSpec> {
 public:
  void Awake() override;
};

/// Frame-rate and rendering-resolution set-up by memory size; lives for the whole run.
class ScreenResolution : public engine::Behaviour<ScreenResolution> {
 public:
  static inline engine::ClassInstance<ScreenResolution> instance;
  void Awake() override;
  /// The resolution the set-up picks for a screen and memory size (unchanged above 2048 MB).
  static void chooseResolution(int memoryMB, int& width, int& height);
};

/// Keeps exactly sceneWidth world units visible across the screen.
class CameraViewportHandler : public engine::Behaviour<CameraViewportHandler> {
 public:
  float sceneWidth = 10.0f;
  void Start() override;
  void Update() override;

 private:
  engine::Weak<engine::Component> _camera;
};

/// One authored cut-scene record.
struct Cutscene {
  int checkpoint = 0;
  float waittime = 0.0f;
  engine::Weak<engine::GameObject> cutscene;
};

/// Shows cut-scene objects by record index.
class CinematicController : public engine::Behaviour<CinematicController> {
 public:
  static inline engine::ClassInstance<CinematicController> _instance;
  std::vector<Cutscene> Cutscenes;
  /// Shows Cutscenes[Checkpoint].cutscene (the argument is the array index).
  void PlayCutScene(int Checkpoint);
  void Awake() override;
};

/// Starts its sound source when its scene starts.
class play : public engine::Behaviour<play> {
 public:
  engine::Weak<engine::AudioSource> playthis;
  void Start() override;
};

/// The level button of the tutorial level family.
class MainMenuUI : public engine::Behaviour<MainMenuUI> {
 public:
  void SelectLevel(int levelIndex);
};

}  // namespace velmora
