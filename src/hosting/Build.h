#pragma once
#include <string>

namespace engine {
class World;
}

namespace app {

/// Registers a build of the game: the function that registers its scenes with a world, and the
/// scene it starts at. The game's scene code calls it from static initialisers.
void registerBuild(const std::string& name, void (*registerScenes)(engine::World&), const std::string& firstScene);

/// True when a build of that name ("versus" or "free") was registered.
bool hasBuild(const std::string& name);

/// Registers the scenes of a build with world and returns its first scene. Every build also gets
/// an empty scene named "Empty" (a camera over a plain background), which stands in as the first
/// scene when no build of that name exists.
std::string setUpBuild(engine::World& world, const std::string& name);

}  // namespace app
