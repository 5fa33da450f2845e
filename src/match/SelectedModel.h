#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "profile/DataController.h"

namespace velmora {

/// Switches on the match scene's model set chosen in the profile: its registry object (which
/// starts the whole match) and the model itself. All five sets start inactive.
class SelectedModel : public engine::Behaviour<SelectedModel> {
 public:
  engine::Weak<engine::GameObject> referencesModel1, girlModel1;
  engine::Weak<engine::GameObject> referencesModelDark, girlModelDark;
  engine::Weak<engine::GameObject> referencesModelEast, girlModelEast;
  engine::Weak<engine::GameObject> referencesModelIndian, girlModelIndian;
  engine::Weak<engine::GameObject> referencesModelCaucasian, girlModelCaucasian;

  /// Takes the profile store and hides the banner advert.
  void Awake() override;
  /// Activates the set of the profile's model (4 dark, 5 east, 6 Indian, 7 Caucasian, else the first).
  void Start() override;

 private:
  engine::Weak<DataController> _dataController;
};

}  // namespace velmora
