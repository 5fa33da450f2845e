/*
 * Registers the free mode's scenes with their builders, and the mode itself as the build "free"
 * starting at "Splash".
 */
#include "scenes/FreeBuild.h"

#include "engine/World.h"
#include "hosting/Build.h"

namespace velmora {

void registerFreeScenes(engine::World& world) {
  world.registerScene("Splash", buildFreeSplashScene);
  world.registerScene("MainMenu", buildFreeMenuScene, {}, 0);
  world.registerScene("Loading", buildFreeLoadingScene, {}, 1);
  world.registerScene("Game", buildFreeGameScene, {}, 2);
  world.registerScene("CutScene", buildFreeStoryScene, {}, 3);
  world.registerScene("MiniGame", buildFreeMiniGameScene, {}, 4);
}

namespace {
// Runs during static initialisation; the constant exists only to trigger the call.
[[maybe_unused]] const bool registered = (app::registerBuild("free", registerFreeScenes, "Splash"), true);
}

}  // namespace velmora
