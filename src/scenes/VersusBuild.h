#pragma once
#include "engine/Scene.h"
#include "engine/World.h"

namespace velmora {

void buildSplashScene(engine::Scene& scene);
void buildMainMenuScene(engine::Scene& scene);
void buildGame1Scene(engine::Scene& scene);
void buildGameplayScene(engine::Scene& scene);
/// Registers the scenes of the versus game with a world, in build order.
void registerVersusScenes(engine::World& world);

}  // namespace velmora
