/*
 * Turns a Scenes value into a scene name and has the current world load it, replacing or adding as
 * asked.
 */
#include "menus/SceneMngmtController.h"

#include "engine/Inspector.h"
#include "engine/World.h"

namespace velmora {
namespace {
const char* sceneName(Scenes s) {
  switch (s) {
    case Scenes::Splash: return "Splash";
    case Scenes::MainMenu: return "MainMenu";
    case Scenes::Game1: return "Game1";
  }
  // Reached only by a value outside the three cases, such as a cast number; the loader then gets
  // an empty name.
  return "";
}
}  // namespace

void SceneMngmtController::Awake() { _instance.claim(this); }

void SceneMngmtController::LoadScene(Scenes i, bool Additive) {
  engine::World::current().LoadScene(sceneName(i), Additive);
}

}  // namespace velmora

using namespace velmora;

ENGINE_ENUM(Scenes, {{0, "Splash"}, {1, "MainMenu"}, {2, "Game1"}});

ENGINE_INSPECT(SceneMngmtController) {
  cls.instance([] { return static_cast<engine::Component*>(SceneMngmtController::instance()); })
      .op("LoadScene", &SceneMngmtController::LoadScene);
}
