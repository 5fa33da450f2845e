#include "match/RivalModel.h"

#include "match/ModelRig.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"

namespace velmora {

std::string RivalModel::currentSet() {
  // The match scene is built before its data controller wakes: the stored choice is read the way
  // that controller reads it, so the figure built then is the rival the match names.
  DataController* d = DataController::instance();
  return ModelRig::get().rivalSet(d ? d->selectedAIName() : prefs().GetString("selectedAIName", "Izebel"));
}

}  // namespace velmora
