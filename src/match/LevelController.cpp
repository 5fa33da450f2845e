/*
 * Publishes the controller's three public fields to the engine's inspector under their own member
 * names.
 */
#include "match/LevelController.h"

#include "engine/Inspector.h"

using velmora::LevelController;

ENGINE_INSPECT(LevelController) {
  cls.field("playerPosition", &LevelController::playerPosition)
      .field("enemyPosition", &LevelController::enemyPosition)
      .field("Modules", &LevelController::Modules);
}
