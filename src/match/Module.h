#pragma once
#include "engine/Object.h"
#include "match/ObjectiveController.h"
#include "menus/BootComponents.h"

namespace velmora {

/// The systems a level module switches on.
enum class Mods : int32_t { CinematicsSystem, DailoguesSystem, ObjectivesSystem };

/// One authored module of a level: which system, and its cut-scene and objective controllers.
struct Module {
  velmora::Mods Mods = velmora::Mods::CinematicsSystem;
  engine::Weak<velmora::CinematicController> CinematicController;
  engine::Weak<velmora::ObjectiveController> ObjectiveController;
};

}  // namespace velmora
