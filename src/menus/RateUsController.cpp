/*
 * Shows and hides the rating window by switching its container. Binding comes in two steps,
 * because the accept button needs a SettingsController while close and decline need only this
 * object.
 */
#include "menus/RateUsController.h"

#include "engine/Inspector.h"
#include "menus/RateUsPanel.h"
#include "menus/SettingsController.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void RateUsController::Awake() { _instance = this; }

void RateUsController::bind(const RateUsPanel& p) {
  containerGO = p.container;
  kit::onClick("RateUsPanel", p.close.get(), "RateUsController.hide", this, &RateUsController::hide);
  kit::onClick("RateUsPanel", p.decline.get(), "RateUsController.hide", this, &RateUsController::hide);
}

void RateUsController::bindStoreLink(const RateUsPanel& p, SettingsController* settings) {
  // The store page first, then the panel closes.
  kit::onClick("RateUsPanel", p.accept.get(), "SettingsController.RateUs", settings, &SettingsController::RateUs);
  // The panel closes whether or not the page opened, since hide does not look at the result.
  kit::onClick("RateUsPanel", p.accept.get(), "RateUsController.hide", this, &RateUsController::hide);
}

// A container that is gone makes display and hide do nothing.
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
