#pragma once
#include "catalog/CategoryTraits.h"
#include "catalog/LevelData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/SpriteRenderer.h"

namespace velmora {

/// Takes the wardrobe panel's current category off the player's model (the undo control, and
/// the second tap on a worn item). Keeps no history.
class Undo1 : public engine::Behaviour<Undo1> {
 public:
  using Renderer = engine::Weak<engine::SpriteRenderer>;
  using Object = engine::Weak<engine::GameObject>;

  static inline engine::ClassInstance<Undo1> instance;

  PlayerState playerState = PlayerState::Top;
  Renderer top;
  Object defaultTop;
  Renderer bottom;
  Object defaultBottom;
  Renderer dress, shoes, purse, lipstick;
  Renderer eyeshadow, eyeshadow2;
  Renderer eyebrows, eyelashes, eyelashes2;
  Renderer necklace, earrings, earrings2, nosepins, hair;
  Renderer lens, lens2, blush, blush2;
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

  /// Binds the layers from the scene bindings.
  void bindLayers();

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
