/*
 * Maps the profile's model number to one of five pairs of registry and model objects and activates
 * that pair. Start reads the store that Awake cached, so Awake has to run first; without a store
 * the number is 0, which selects the first pair.
 */
#include "match/SelectedModel.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"

namespace velmora {

void SelectedModel::Awake() {
  _dataController = DataController::instance();
  if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
}

void SelectedModel::Start() {
  const int model = _dataController ? _dataController->modelCharacter() : 0;
  // Holds pointers to the handle members, registry first and model second, so a case only
  // redirects them. Model 5 ends at referencesModelEast and girlModelEast, while 0 or 1 keeps the
  // first pair.
  engine::Weak<engine::GameObject>* pair[2] = {&referencesModel1, &girlModel1};
  switch (model) {
    case 4: pair[0] = &referencesModelDark; pair[1] = &girlModelDark; break;
    case 5: pair[0] = &referencesModelEast; pair[1] = &girlModelEast; break;
    case 6: pair[0] = &referencesModelIndian; pair[1] = &girlModelIndian; break;
    case 7: pair[0] = &referencesModelCaucasian; pair[1] = &girlModelCaucasian; break;
    default: break;
  }
  // Waking the registry starts the whole match; nothing is ever switched off here.
  if (engine::GameObject* r = pair[0]->get()) r->SetActive(true);
  // Each half is checked by itself, so an unset handle skips only its own object.
  if (engine::GameObject* g = pair[1]->get()) g->SetActive(true);
}

}  // namespace velmora

using velmora::SelectedModel;

ENGINE_INSPECT(SelectedModel) {
  cls.field("referencesModel1", &SelectedModel::referencesModel1)
      .field("girlModel1", &SelectedModel::girlModel1)
      .field("referencesModelDark", &SelectedModel::referencesModelDark)
      .field("girlModelDark", &SelectedModel::girlModelDark)
      .field("referencesModelEast", &SelectedModel::referencesModelEast)
      .field("girlModelEast", &SelectedModel::girlModelEast)
      .field("referencesModelIndian", &SelectedModel::referencesModelIndian)
      .field("girlModelIndian", &SelectedModel::girlModelIndian)
      .field("referencesModelCaucasian", &SelectedModel::referencesModelCaucasian)
      .field("girlModelCaucasian", &SelectedModel::girlModelCaucasian);
}
