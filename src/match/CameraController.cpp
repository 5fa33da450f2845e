/*
 * Makes the scene's camera controller reachable through instance(), which registers what a search
 * finds so that later calls need not search again.
 */
#include "match/CameraController.h"

#include "engine/Inspector.h"
#include "engine/World.h"

namespace velmora {

CameraController* CameraController::instance() {
  if (CameraController* c = _instance.registeredObject()) return c;
  // With no world there is nothing to search, and the result is null.
  CameraController* found = engine::World::exists() ? engine::World::current().FindObjectOfType<CameraController>() : nullptr;
  if (found) _instance = found;
  return found;
}

void CameraController::Awake() { _instance = this; }

}  // namespace velmora

using velmora::CameraController;

ENGINE_INSPECT(CameraController) {
  cls.instance([] { return static_cast<engine::Component*>(CameraController::instance()); });
}
