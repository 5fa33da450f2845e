/*
 * Registers the controller list with the inspector under its field name.
 */
#include "match/LevelManager.h"

#include "engine/Inspector.h"

using velmora::LevelManager;

ENGINE_INSPECT(LevelManager) { cls.field("LevelControllers", &LevelManager::LevelControllers); }
