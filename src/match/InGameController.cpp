/*
 * Ties the match's pause and resume notifications to the pause overlay. Awake stores the
 * PauseController that both click handlers later use, and OnEnable and OnDisable add and remove
 * the four GameController subscriptions under the same `this` key, so a disabled relay no longer
 * reacts.
 */
#include "match/InGameController.h"

#include "engine/Inspector.h"
#include "match/GameController.h"

namespace velmora {

InGameController* InGameController::instance() {
  if (InGameController* c = _instance.registeredObject()) return c;
  // A world has to exist before it can be searched. Without one the result is null and nothing is
  // registered, so a later call searches again.
  InGameController* found =
      engine::World::exists() ? engine::World::current().FindObjectOfType<InGameController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void InGameController::Awake() {
  _instance = this;
  _PauseController = PauseController::instance();
}

void InGameController::OnEnable() {
  GameController::gamePaused.add(this, [this] { pauseClicked(); });
  GameController::gameResumed.add(this, [this] { resumeClicked(); });
  GameController::gameStarted.add(this, [this] { startedClicked(); });
  GameController::gameEnded.add(this, [this] { endedClicked(); });
}

void InGameController::OnDisable() {
  GameController::gamePaused.remove(this);
  GameController::gameResumed.remove(this);
  GameController::gameStarted.remove(this);
  GameController::gameEnded.remove(this);
}

void InGameController::pauseClicked() {
  // The handle is weak: once the overlay is gone, or if Awake found none, the notification is
  // ignored.
  if (PauseController* p = _PauseController.get()) p->display();
}

void InGameController::resumeClicked() {
  if (PauseController* p = _PauseController.get()) p->hide();
}

}  // namespace velmora

using velmora::InGameController;

ENGINE_INSPECT(InGameController) {
  cls.instance([] { return static_cast<engine::Component*>(InGameController::instance()); })
      .field("_PauseController", &InGameController::_PauseController)
      .op("pauseClicked", &InGameController::pauseClicked)
      .op("resumeClicked", &InGameController::resumeClicked)
      .op("startedClicked", &InGameController::startedClicked)
      .op("endedClicked", &InGameController::endedClicked);
}
