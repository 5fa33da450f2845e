/*
 * Shows and hides by writing the group's alpha alone, so neither call touches the active state or
 * the gameEnded subscription that enabling adds.
 */
#include "match/FadedOverlay.h"

#include "match/GameController.h"

namespace velmora {

void FadedOverlay::OnEnable() { GameController::gameEnded.add(this, [this] { endedClicked(); }); }

void FadedOverlay::OnDisable() { GameController::gameEnded.remove(this); }

void FadedOverlay::display() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 1.0f;
}

void FadedOverlay::hide() {
  if (engine::CanvasGroup* g = containerGO.get()) g->alpha = 0.0f;
}

}  // namespace velmora
