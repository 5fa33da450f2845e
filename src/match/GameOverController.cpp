/*
 * Shows or hides a panel group through its opacity and keeps a handler on the match's end
 * notification from OnEnable to OnDisable, with one registered object served by instance().
 */
#include "match/GameOverController.h"

#include "engine/Inspector.h"
#include "match/GameController.h"

namespace velmora {

GameOverController* GameOverController::instance() {
  if (GameOverController* c = _instance.registeredObject()) return c;
  // With no world there is nothing to search and the result is null; a failed search registers
  // nothing, so the next call searches again.
  GameOverController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<GameOverController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void GameOverController::Awake() { _instance = this; }

void GameOverController::OnEnable() { GameController::gameEnded.add(this, [this] { endedClicked(); }); }

// Removal uses the same this key as the add.
void GameOverController::OnDisable() { GameController::gameEnded.remove(this); }

void GameOverController::display() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 1.0f;
}

void GameOverController::hide() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 0.0f;
}

}  // namespace velmora

using velmora::GameOverController;

ENGINE_INSPECT(GameOverController) {
  cls.instance([] { return static_cast<engine::Component*>(GameOverController::instance()); })
      .field("containerGO", &GameOverController::containerGO)
      .op("display", &GameOverController::display)
      .op("hide", &GameOverController::hide);
}
