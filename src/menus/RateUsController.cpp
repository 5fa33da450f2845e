/*
 * Shows and hides the rate-us window by switching the container object that bind takes from the
 * panel; before bind, or once that object is gone, both calls do nothing.
 */
#include "menus/RateUsController.h"

#include "engine/Inspector.h"
#include "menus/RateUsPanel.h"

namespace velmora {

void RateUsController::Awake() { _instance = this; }

void RateUsController::bind(const RateUsPanel& p) { containerGO = p.container; }

void RateUsController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void RateUsController::hide() {
  if (auto* g = containerGO.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::RateUsController;
ENGINE_INSPECT(RateUsController) {
  cls.field("containerGO", &RateUsController::containerGO).required()
      .op("display", &RateUsController::display)
      .op("hide", &RateUsController::hide);
}
