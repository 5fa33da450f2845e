#include "hosting/Build.h"

#include <map>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace app {
namespace {

struct BuildEntry {
  void (*registerScenes)(engine::World&) = nullptr;
  std::string firstScene;
};

// Scene code registers from static initialisers of other translation units, so the table is
// created on first use rather than relying on initialisation order.
std::map<std::string, BuildEntry>& builds() {
  static std::map<std::string, BuildEntry> table;
  return table;
}

void buildEmptyScene(engine::Scene&) {
  auto* go = engine::GameObject::Create("Main Camera");
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::rgba(49, 77, 121);
}

}  // namespace

void registerBuild(const std::string& name, void (*registerScenes)(engine::World&), const std::string& firstScene) {
  builds()[name] = BuildEntry{registerScenes, firstScene};
}

bool hasBuild(const std::string& name) { return builds().count(name) != 0; }

std::string setUpBuild(engine::World& world, const std::string& name) {
  auto it = builds().find(name);
  std::string first = "Empty";
  if (it != builds().end() && it->second.registerScenes) {
    it->second.registerScenes(world);
    if (world.hasScene(it->second.firstScene)) first = it->second.firstScene;
    else
      engine::logError("build '", name, "' starts at scene '", it->second.firstScene,
                       "', which it does not register; starting at an empty scene");
  }
  // The empty scene is there in every build, so scripts can always switch to a blank screen.
  if (!world.hasScene("Empty")) world.registerScene("Empty", buildEmptyScene);
  return first;
}

}  // namespace app
