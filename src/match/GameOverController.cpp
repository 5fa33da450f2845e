/*
 * Keeps the lose overlay reachable through one class-wide registration, filled by Awake or by the
 * first lookup that has to search.
 */
#include "match/GameOverController.h"

#include "engine/World.h"

namespace velmora {

GameOverController* GameOverController::instance() {
  if (GameOverController* c = _instance.registeredObject()) return c;
  // With no world the result is null and nothing is registered.
  GameOverController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<GameOverController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void GameOverController::Awake() { _instance = this; }

}  // namespace velmora

using velmora::GameOverController;

ENGINE_INSPECT(GameOverController) { velmora::describeFadedOverlay(cls); }
