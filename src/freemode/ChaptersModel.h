#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"
#include "freemode/ItemListModel.h"
#include "freemode/shoeDetails.h"

namespace velmora::freemode {

/// One chapter of the free mode: the necklaces and earrings it adds to the wardrobe, which of
/// them are locked behind an advert, and what a tap on them puts on.
class ChaptersModel : public engine::Behaviour<ChaptersModel>, public ItemListModel {
 public:
  static inline engine::ClassInstance<ChaptersModel> instance;

  std::string chpNbr;
  engine::Weak<engine::GameObject> generalBtn;
  std::vector<shoeDetails> ShoeDetailses;
  std::vector<std::string> necklaceSprite, earringSprite;
  int necklaceLocked = 0, earringLocked = 0;
  engine::Weak<engine::Image> necklace, earring;
  engine::Weak<engine::GameObject> necklaceShine, earringShine;
  std::vector<engine::Weak<engine::Image>> necklaceImages, earringImages;
  std::vector<std::string> necklaceIcon, earringIcon;
  bool isShoeUnlocking = false;

  /// Clears the records (and, with everything unlocked, the locked counts, in memory).
  void removeData();
  /// Makes the necklace and earring buttons, writing the lock layout the first time.
  void dataPutting();
  /// Registers this chapter and takes the model's accessory layers.
  void init();
  /// Wears necklace `id` (1-based).
  void necklaceFunctionality(int id);
  /// Wears earrings `id` (1-based).
  void earringsFunctionality(int id);
  /// The tap of a locked accessory: asks for a rewarded advert whose reward unlocks it.
  void showRewardedVideo(int index);
  /// The unlock step of a watched advert for accessory `index`.
  void shoeUnlocking(int index);
};

}  // namespace velmora::freemode
