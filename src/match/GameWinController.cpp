/*
 * Keeps the win overlay reachable through one class-wide registration, filled by Awake or by the
 * first lookup that has to search.
 */
#include "match/GameWinController.h"

#include "engine/World.h"

namespace velmora {

GameWinController* GameWinController::instance() {
  if (GameWinController* c = _instance.registeredObject()) return c;
  // With no world the result is null and nothing is registered.
  GameWinController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<GameWinController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void GameWinController::Awake() { _instance = this; }

}  // namespace velmora

using velmora::GameWinController;

ENGINE_INSPECT(GameWinController) { velmora::describeFadedOverlay(cls); }
