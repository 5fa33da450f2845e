#include "menus/CoinsDisplay.h"

#include "engine/Inspector.h"
#include "profile/DataController.h"

namespace velmora {

void CoinsDisplay::Refresh() {
  engine::Text* t = amount.get();
  DataController* data = DataController::instance();
  if (t && data) t->text = std::to_string(data->coins());
}

void CoinsDisplay::OnEnable() {
  // Listening only while shown: a hidden counter is refreshed when it shows again.
  DataController::coinsChanged.add(this, [this] { Refresh(); });
  Refresh();
}

void CoinsDisplay::OnDisable() { DataController::coinsChanged.remove(this); }

}  // namespace velmora

using velmora::CoinsDisplay;
ENGINE_INSPECT(CoinsDisplay) {
  cls.field("amount", &CoinsDisplay::amount).required();
  cls.op("Refresh", &CoinsDisplay::Refresh);
}
