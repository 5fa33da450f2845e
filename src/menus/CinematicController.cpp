/*
 * Activates the cut-scene object stored at a given list position and only logs a warning for an
 * index outside the list.
 */
#include "menus/CinematicController.h"

#include "engine/Inspector.h"
#include "engine/Log.h"

namespace velmora {

void CinematicController::Awake() { _instance = this; }

void CinematicController::PlayCutScene(int Checkpoint) {
  if (Checkpoint < 0 || static_cast<size_t>(Checkpoint) >= Cutscenes.size()) {
    engine::logWarning("PlayCutScene: no cut-scene record at index ", Checkpoint);
    return;
  }
  // The record's own checkpoint field is not consulted, and a record whose object is gone shows
  // nothing.
  if (auto* g = Cutscenes[static_cast<size_t>(Checkpoint)].cutscene.get()) g->SetActive(true);
}

}  // namespace velmora

using velmora::CinematicController;
ENGINE_INSPECT(CinematicController) {
  cls.field("Cutscenes", &CinematicController::Cutscenes).op("PlayCutScene", &CinematicController::PlayCutScene);
}
