#pragma once
#include "catalog/CategoryTraits.h"
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "wardrobe/ModelLayers.h"

namespace velmora {

/// Takes the wardrobe panel's current category off the player's model (the undo control, and
/// the second tap on a worn item). Keeps no history.
class Undo1 : public engine::Behaviour<Undo1>, public ModelLayers {
 public:
  static inline engine::ClassInstance<Undo1> instance;

  PlayerState playerState = PlayerState::Top;
  Renderer hat, locket, bracelet, scarf, headaccessory;

  void Awake() override;
  void Start() override;

  /// Undoes the wardrobe panel's current category.
  void undo();
  /// Takes the bracelet off alone.
  void UndoBracelet();
  /// Takes the scarf off alone.
  void UndoScarf();
  /// Takes the hat off alone.
  void UndoHat();
  /// Takes the head accessory off alone.
  void UndoHeadAccessory();

 private:
  void UnDoTop();
  void UnDoBottom();
  void UnDoDress();
  void UnDoShoes();
  void UnDoPurse();
  void UnDoNecklace();
  void UnDoLipstick();
  void UnDoEyeshadow();
  void UnDoEyebrows();
  void UnDoLens();
  void UnDoHair();
  void UnDoBlush();
  void UnDoEarrings();
  void UnDoNosepins();
  void UnDoEyelashes();
  static void enableButtonsAfterUndo(Category c);
};

}  // namespace velmora
