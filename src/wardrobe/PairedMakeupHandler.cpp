#include "wardrobe/PairedMakeupHandler.h"

#include "match/GameController.h"
#include "match/References.h"
#include "match/WornLook.h"
#include "profile/Prefs.h"

namespace velmora {

void PairedMakeupHandler::Start() {
  gameController = GameController::instance();
  _references = References::instance.get();
  ItemHandler::Start();
}

void PairedMakeupHandler::ShowBuyingOptionsIfItemLocked() {
  ItemHandler::ShowBuyingOptionsIfItemLocked();
  if (BuyPanel.get() && BuyPanel->activeSelf() && item().locked) MakeupApplication::showBrush(brushName(), true);
}

void PairedMakeupHandler::CloseBuyPanel() {
  // The default goes back before the panel closes: the change that takes the try-on off starts here.
  WornLook::Change change;
  // An item just bought stays on the model; only an unbought try-on goes back to the default.
  if (!prefs().HasKey(ownershipKey())) resetLayers();
  ItemHandler::CloseBuyPanel();
  MakeupApplication::showBrush(brushName(), false);
}

}  // namespace velmora
