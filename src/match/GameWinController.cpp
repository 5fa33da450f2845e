/*
 * Switches a panel group between full and zero opacity, and ties its gameEnded subscription to the
 * component being enabled, while instance() finds and remembers the object to use.
 */
#include "match/GameWinController.h"

#include "engine/Inspector.h"
#include "match/GameController.h"

namespace velmora {

GameWinController* GameWinController::instance() {
  if (GameWinController* c = _instance.registeredObject()) return c;
  // Reached only when nothing is registered, for example before Awake has run; callers must still
  // expect null.
  GameWinController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<GameWinController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void GameWinController::Awake() { _instance = this; }

void GameWinController::OnEnable() { GameController::gameEnded.add(this, [this] { endedClicked(); }); }

void GameWinController::OnDisable() { GameController::gameEnded.remove(this); }

void GameWinController::display() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 1.0f;
}

// Only the opacity changes, so hiding does not disable the component or drop its gameEnded
// subscription.
void GameWinController::hide() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 0.0f;
}

}  // namespace velmora

using velmora::GameWinController;

ENGINE_INSPECT(GameWinController) {
  cls.instance([] { return static_cast<engine::Component*>(GameWinController::instance()); })
      .field("containerGO", &GameWinController::containerGO)
      .op("display", &GameWinController::display)
      .op("hide", &GameWinController::hide);
}
