#pragma once
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"

namespace velmora::kit {

/// One fault the scene check found: the scene, the object's path and what is wrong.
struct SceneProblem {
  std::string scene;
  std::string object;
  std::string what;
  /// "scene 'MainMenu', object 'MenuCanvas/Play': action 'Menu.Plya': Menu has no operation Plya".
  std::string message() const;
};

/// Checks every object of a built scene, active or not: each click or change action of a
/// button, slider or input field names an existing operation that takes its arguments (plus the
/// value the control passes) on a target that has the class; each animator's controller loads
/// and its track paths resolve below it; no reference field marked required is null.
std::vector<SceneProblem> checkScene(const engine::Scene& scene);

/// Loads each named scene of a world in turn, runs one frame (so Awake and Start bind what
/// they bind), and checks it and the persistent scene, adding every fault the kit's checked
/// binds reported meanwhile. Faults are listed once each, in the order found.
std::vector<SceneProblem> checkScenes(engine::World& world, const std::vector<std::string>& names);

}  // namespace velmora::kit
