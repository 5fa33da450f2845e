/*
 * Runs the panel where the player picks a model. A tap runs showModel, which saves the index in
 * the data store; showChosen then reads it back to set the mark and the picture, so what is shown
 * follows the store. Closing through hide either ends at the hub or goes on to the level
 * selection, depending on the "prevPanel" value that MenuController stores when it opens the
 * panel.
 */
#include "menus/ModelSelectionController.h"

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "menus/MenuController.h"
#include "menus/MenuSound.h"
#include "menus/ModelSelectionPanel.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void ModelSelectionController::Awake() { _instance = this; }

void ModelSelectionController::bind(const ModelSelectionPanel& p) {
  containerGO = p.container;
  modelsIconImages.assign(p.marks.begin(), p.marks.end());
  ModelImageReference = p.picture;
  kit::onClick("ModelSelectionPanel", p.close.get(), "ModelSelectionController.hide", this,
               &ModelSelectionController::hide);
  kit::onClick("ModelSelectionPanel", p.done.get(), "ModelSelectionController.hide", this,
               &ModelSelectionController::hide);
  // A button's position is its model's index, so the buttons, the marks and models must keep the
  // same order. The index is captured by value because the loop is long over when a tap comes.
  for (size_t m = 0; m < p.modelButtons.size(); ++m) {
    const int model = static_cast<int>(m);
    kit::onClick("ModelSelectionPanel", p.modelButtons[m].get(), "ModelSelectionController.showModel", this,
                 [model](ModelSelectionController& c) { c.showModel(model); }, {model});
  }
}

// Looks the store up on first use and again if the kept handle has gone. The result can still be
// null, so callers test it.
DataController* ModelSelectionController::store() {
  if (!_dataController.get()) _dataController = DataController::instance();
  return _dataController.get();
}

void ModelSelectionController::Start() {
  _menuSoundController = MenuSoundController::instance();
  showChosen();
}

void ModelSelectionController::showChosen() {
  DataController* d = store();
  const int chosen = d ? d->modelCharacter() : 0;
  for (size_t i = 0; i < modelsIconImages.size(); ++i)
    if (auto* g = modelsIconImages[i].get()) g->SetActive(static_cast<int>(i) == chosen);
  // The stored index may name one of the other model sets (4 to 7), which has no picture here:
  // the first model's picture stands in and no mark is shown.
  size_t picture = chosen >= 0 && static_cast<size_t>(chosen) < models.size() ? static_cast<size_t>(chosen) : 0;
  engine::GameObject* ref = ModelImageReference.get();
  // After the fallback to 0, the second test is true only when models is empty.
  if (!ref || picture >= models.size()) return;
  const auto& layers = models[picture].layers;
  // Children past the last layer are reset too: with 3 layers and 5 children, the last two would
  // otherwise keep the previous model's parts.
  for (size_t i = 0; i < ref->childCount(); ++i)
    if (auto* img = ref->child(i)->GetComponent<engine::Image>()) img->sprite = i < layers.size() ? layers[i] : "";
}

void ModelSelectionController::showModel(int modelNbr) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  if (modelNbr < 0 || static_cast<size_t>(modelNbr) >= models.size()) {
    engine::logWarning("ModelSelectionController.showModel: no model ", modelNbr);
    return;
  }
  if (DataController* d = store()) d->setModelCharacter(modelNbr);
  showChosen();
}

void ModelSelectionController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void ModelSelectionController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  engine::GameObject* g = containerGO.get();
  // Has to be read before the container is switched off; afterwards it would be false every time
  // and the level selection would not open.
  const bool wasShown = g && g->activeSelf();
  if (g) g->SetActive(false);
  // Only leaving a panel that was shown goes on to the level selection; the hides that the hub's
  // other openings make of an already hidden model panel stay quiet.
  if (wasShown && prefs().GetString("prevPanel", "playBtn") == "playBtn")
    if (MenuController* m = MenuController::instance()) m->showLevelsSelectionPanel();
}

}  // namespace velmora

using velmora::ModelSelectionController;
ENGINE_INSPECT(ModelSelectionController) {
  cls.field("_menuSoundController", &ModelSelectionController::_menuSoundController)
      .field("containerGO", &ModelSelectionController::containerGO).required()
      .field("modelsIconImages", &ModelSelectionController::modelsIconImages)
      .field("ModelImageReference", &ModelSelectionController::ModelImageReference).required()
      .field("_dataController", &ModelSelectionController::_dataController)
      .property("models", [](ModelSelectionController& c) { return static_cast<int>(c.models.size()); })
      .op("display", &ModelSelectionController::display)
      .op("hide", &ModelSelectionController::hide)
      .op("showModel", &ModelSelectionController::showModel);
}
