/*
 * Lists the game's four scenes with their builders and build indices 0 to 3, and registers that
 * list at static initialisation under "versus", with "Splash" as the scene name passed along.
 */
#include "scenes/VersusBuild.h"

#include "hosting/Build.h"

namespace velmora {

void registerVersusScenes(engine::World& world) {
  world.registerScene("Splash", buildSplashScene, {}, 0);
  world.registerScene("MainMenu", buildMainMenuScene, {"Velmora/Scene/MainMenu"}, 1);
  world.registerScene("Game1", buildGame1Scene, {"Velmora/Scene/Game1"}, 2);
  world.registerScene("Gameplay", buildGameplayScene, {"Velmora/Scene/Gameplay"}, 3);
}

namespace {
[[maybe_unused]] const bool registered = (app::registerBuild("versus", registerVersusScenes, "Splash"), true);
}

}  // namespace velmora
