#pragma once
#include <string>

#include "audio/AudioPool.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "menus/CheckIfTestBuild.h"
#include "menus/MenuController.h"
#include "scenes/VersusBuild.h"
#include "game/support/GameFixture.h"

/// The real versus build: its run-wide objects from the splash scene, then the main menu scene
/// loaded as the splash would load it. Logs are kept for the assertions that read them.
class MenuFixture : public GameFixture {
 protected:
  MenuFixture() {
    engine::setLogSink([this](engine::LogLevel, const std::string& line) { log += line + "\n"; });
    engine::Random::seed(7);
    velmora::registerVersusScenes(world);
  }
  ~MenuFixture() override { engine::setLogSink({}); }

  /// Boots (the splash's run-wide objects), opens the main menu and runs its first frames.
  void openMenu() {
    if (!booted_) {
      world.loadSceneNow("Splash");
      booted_ = true;
    }
    world.loadSceneNow("MainMenu");
    // A few frames in: a pool plays only once the game clock has passed its minimum interval.
    frames(6);
  }
  /// Presses a button as a tap does (its click actions in order).
  static void press(engine::Button* b) { ASSERT_NE(b, nullptr); b->Press(); }
  static int plays(const std::string& sound) { return velmora::SoundStats::count(sound); }
  static velmora::MenuController& hub() { return *velmora::MenuController::instance(); }

  std::string log;

 private:
  bool booted_ = false;
};
