#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace velmora {

/// Registers the free mode's scenes: 0 "MainMenu", 1 "Loading", 2 "Game", 3 "CutScene",
/// 4 "MiniGame", and its first scene "Splash" (no build position).
void registerFreeScenes(engine::World& world);

void buildFreeSplashScene(engine::Scene& scene);
void buildFreeMenuScene(engine::Scene& scene);
void buildFreeLoadingScene(engine::Scene& scene);
void buildFreeGameScene(engine::Scene& scene);
void buildFreeStoryScene(engine::Scene& scene);
void buildFreeMiniGameScene(engine::Scene& scene);

}  // namespace velmora
