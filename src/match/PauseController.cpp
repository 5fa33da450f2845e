/*
 * Switches the pause overlay's canvas on and off and keeps one overlay registered for the class.
 * The pause and resume notifications reach empty handlers, so drawing changes only through display
 * and hide, which are also registered as operations.
 */
#include "match/PauseController.h"

#include "engine/Inspector.h"
#include "match/GameController.h"

namespace velmora {

PauseController* PauseController::instance() {
  if (PauseController* c = _instance.registeredObject()) return c;
  PauseController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<PauseController>() : nullptr;
  // Registering the found overlay spares later calls the scene search.
  if (found) _instance = found;
  return found;
}

// The latest overlay to wake replaces the one registered before.
void PauseController::Awake() { _instance = this; }

void PauseController::OnEnable() {
  GameController::gamePaused.add(this, [this] { pauseClicked(); });
  GameController::gameResumed.add(this, [this] { resumeClicked(); });
}

void PauseController::OnDisable() {
  // The handlers capture this, so they are removed by the same owner key before the object can go
  // away disabled.
  GameController::gamePaused.remove(this);
  GameController::gameResumed.remove(this);
}

void PauseController::display() {
  if (engine::Canvas* c = containerGO.get()) c->setEnabled(true);
}

void PauseController::hide() {
  if (engine::Canvas* c = containerGO.get()) c->setEnabled(false);
}

}  // namespace velmora

using velmora::PauseController;

ENGINE_INSPECT(PauseController) {
  cls.instance([] { return static_cast<engine::Component*>(PauseController::instance()); })
      .field("containerGO", &PauseController::containerGO)
      .op("display", &PauseController::display)
      .op("hide", &PauseController::hide);
}
