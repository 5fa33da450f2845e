#pragma once
#include <string>
#include <vector>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "profile/DataController.h"

namespace velmora {

struct ModelSelectionPanel;

/// A model's picture: its layers' sprite ids, bottom to top.
struct ModelPicture {
  std::vector<std::string> layers;
};

/// The model selection panel: which of the four models the player dresses.
class ModelSelectionController : public engine::Behaviour<ModelSelectionController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<ModelSelectionController> _instance;
  static ModelSelectionController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  std::vector<ModelPicture> models;
  std::vector<engine::Weak<engine::GameObject>> modelsIconImages;
  /// The large picture: one image child per layer.
  engine::Weak<engine::GameObject> ModelImageReference;
  engine::Weak<DataController> _dataController;

  void display();
  /// Plays the back click, hides the panel, and after a play-button opening goes on to the level selection.
  void hide();
  /// A model button: stores the choice and shows it.
  void showModel(int modelNbr);
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const ModelSelectionPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  DataController* store();
  void showChosen();
};

}  // namespace velmora
