#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "freemode/mysteryDressModel.h"

namespace velmora::freemode {

/// The three mystery boxes (a full dress, a top, trousers): a watched advert reveals a random
/// dress of the box, which the box then wears on the model.
class MysteryBox : public engine::Behaviour<MysteryBox> {
 public:
  engine::Weak<engine::GameObject> ItemFoundPanel;
  engine::Weak<engine::Image> DressImagePanel;
  /// The found item's name on the found-item panel.
  engine::Weak<engine::Text> ItemNameText;
  bool isMysteryBox = false;
  std::vector<mysteryDressModel> MysteryDressModelTop, MysteryDressModelBottoms, MysteryDressModelFull;
  /// The box buttons: full, top, bottom.
  std::vector<engine::Weak<engine::Button>> mysteryBoxButtons;
  /// The model's clothing layers: top; trousers top, mid, bottom; full dress top, mid, bottom.
  std::vector<engine::Weak<engine::Image>> dressRenderers;
  std::vector<engine::Weak<engine::GameObject>> DressesParticlesEffect;

  /// A box tapped: asks for a rewarded advert whose reward reveals the box's dress.
  void showVideoForMysteryBox(const std::string& name);
  /// Reveals a random dress of the box named under "MysteryItemFor".
  void showUnlockedMysteryItem();
  /// Wears a revealed dress: `kind` "top", "bottom" or full, `type` its slot.
  void dressFunctionality(const std::string& spriteDress, const std::string& kind, int type, int index);
  void closeItemFoundPanel();

  /// The picture a revealed item is shown with: its icon, the item's own art framed close.
  static std::string pictureOf(const std::string& sprite);
  /// The name a revealed item is announced with ("Dress no. 4"), from its kind and position.
  static std::string nameOf(const std::string& kind, int position);

  void Awake() override;
};

}  // namespace velmora::freemode
