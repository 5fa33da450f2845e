#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"
#include "freemode/ItemListModel.h"
#include "freemode/dressDetails.h"

namespace velmora::freemode {

/// One free-mode level: its clothes, shoes and bags, how many of each list are locked behind one
/// or two adverts, the buttons it makes in the wardrobe lists and what a tap on them puts on.
class LevelsModel : public engine::Behaviour<LevelsModel>, public ItemListModel {
 public:
  static inline engine::ClassInstance<LevelsModel> instance;
  static constexpr const char* DRESS_LOCKED = "dressLocked";
  static constexpr const char* DRESS_REWARD = "dressReward";
  using Layer = engine::Weak<engine::Image>;
  using Effect = engine::Weak<engine::GameObject>;
  using Sprites = std::vector<std::string>;
  using Images = std::vector<engine::Weak<engine::Image>>;

  Layer shoes;
  Effect shoesShine;
  Sprites shoeSprite;
  int shoeLocked = 0;
  Images shoesImages;
  Sprites shoeIcons;
  Layer bags;
  Effect bagsShine;
  Sprites bagsSprite;
  int bagsLocked = 0;
  Images bagsImages;
  Sprites bagsIcons;
  std::string levelNbr;
  std::vector<dressDetails> DressDetailses;
  Sprites fullDressTop, fullDressMid, fullDressBottom;
  Sprites pantsTop, pantsMid, pantsBottom;
  Sprites shirtTop;
  /// The template of every item button.
  engine::Weak<engine::GameObject> generalBtn;
  Images fullDressImages, shirtsImages, pantsImages;
  int shirtTopLocked = 0, pantTopocked = 0, pantMidLocked = 0, pantBottomLocked = 0, fullTopLocked = 0,
      fullMidLocked = 0, fullBottomLocked = 0;
  int shirtTopLocked2Ads = 0, pantTopLocked2Ads = 0, pantMidLocked2Ads = 0, pantBottomLocked2Ads = 0,
      fullTopLocked2Ads = 0, fullMidLocked2Ads = 0, fullBottomLocked2Ads = 0;
  Layer fullDressSpriteTop, fullDressSpriteMid, fullDressSpriteBottom, shirtSpriteTop, pantSpriteTop, pantSpriteMid,
      pantSpriteBottom;
  Effect fullDressSpriteTopHeart, fullDressSpriteMidHeart, fullDressSpriteBottomHeart, shirtSpriteTopHeart,
      pantSpriteTopHeart, pantSpriteMidHeart, pantSpriteBottomHeart;
  bool isDressUnlocking = false;

  /// Clears the records (and, with everything unlocked, the locked counts, in memory).
  void removeData();
  /// Makes one button per item in the wardrobe lists, writing the lock layout the first time.
  void dataPutting();
  /// Registers this level and takes the model's layers; opens the first list.
  void init();

  void shoesFunctionality(int id);
  void bagsFunctionality(int id);
  void fullDressesFunctionality(int id, const std::string& dressType, int i);
  void shirtFunctionality(int id, const std::string& dressType, int i);
  void pantsFunctionality(int id, const std::string& dressType, int i);
  /// Hides a heart effect, named by its field ("shirtSpriteTopHeart", ...); its animation calls
  /// this at its end.
  void closeHeartEffect(const std::string& heartEffect);

  /// The tap of a locked item: asks for a rewarded advert whose reward runs the unlock step.
  void showRewardedVideo(int videoQty, int index);
  /// The unlock step of a watched advert for item `index` (one- or two-advert item).
  void dressUnlocking(int videoQty, int index);

  /// Total items of the level.
  int itemCount() const { return static_cast<int>(DressDetailses.size()); }
  /// Items the asset lists (the buttons it makes when prepared, one item number each).
  int listedItems() const {
    return static_cast<int>(shoeSprite.size() + bagsSprite.size() + fullDressTop.size() + fullDressMid.size() +
                            fullDressBottom.size() + pantsTop.size() + pantsMid.size() + pantsBottom.size() +
                            shirtTop.size());
  }

};

}  // namespace velmora::freemode
