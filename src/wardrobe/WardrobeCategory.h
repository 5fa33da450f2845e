#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ads/RewardDispatch.h"
#include "match/LevelData.h"
#include "match/LevelFields.h"

namespace velmora {

/// Which records of a category's level list get an item button.
enum class ItemGate {
  None,                   ///< every record
  FinishedMatches,        ///< a reward record waits for enough finished matches (skipped, the walk goes on)
  FinishedThenDailyPacks, ///< the finished-match gate, then the daily-pack gate
  DailyPacks,             ///< a pack record waits for its pack to be bought
  StoredCount,            ///< reward records gated on finished matches, as FinishedMatches
  CategoryBought,         ///< nothing until the category's unlock key exists
  CategoryThenStoredCount ///< the category gate, then the reward gate
};

/// One wardrobe category: its level list (a row of the level-data field table), the names of its
/// handler, panel fields and operations, its gate and its keys.
struct WardrobeCategory {
  size_t list;                          ///< row of kItemLists
  std::string_view handlerClass;        ///< "OnClickTop"
  std::string_view recordField;         ///< the handler's record field ("tops")
  std::string_view templateField;       ///< the panel's template button ("topBtn")
  std::string_view buttonsField;        ///< the panel's built buttons ("topButtonsInLevel")
  std::string_view openOperation;       ///< "CreateTopsButtons"
  std::string_view buildOperation;      ///< "AddTops"
  PlayerState state;                    ///< the panel state while the category is shown
  int itemPoints;                       ///< points every item of the category is worth
  ItemGate gate;
  std::string_view unlockKey;           ///< the category-bought key, for the category gates
  bool hidesBrushes;                    ///< its open operation hides the make-up brushes
  std::string_view ownershipPrefix;     ///< "Top" + index
  std::string_view stampPrefix;         ///< "TopBoughtWithAds" + index
  std::string_view pointsKey;           ///< "TopPoints"
  std::string_view eventInfix;          ///< "_tops_"
  RewardRequester requester;

  /// The category's row of the level-data field table.
  const ItemListInfo& listInfo() const { return kItemLists[list]; }
  /// The console and art name of the category ("top", "eyeShadow").
  std::string_view key() const { return listInfo().folder; }
  /// The opponent pool items of the category join.
  std::string_view poolName() const { return listInfo().poolName; }
};

/// The eighteen categories, in the wardrobe panel's declaration order.
enum class Category : size_t {
  Top, Bottom, Dress, Shoes, Purse, Bracelet, HeadAccessory, Lipstick, Necklace, EyeBrows, Lens, EyeShadow,
  Blush, NosePins, Hair, Earrings, Eyelashes, Scarf
};

inline constexpr size_t kCategoryCount = 18;

// clang-format off
inline constexpr std::array<WardrobeCategory, kCategoryCount> kWardrobeCategories{{
  {1,  "OnClickTop", "tops", "topBtn", "topButtonsInLevel", "CreateTopsButtons", "AddTops", PlayerState::Top, 25, ItemGate::FinishedMatches, "", false, "Top", "TopBoughtWithAds", "TopPoints", "_tops_", RewardRequester::OnClickTop},
  {2,  "OnClickBottom", "bottoms", "bottomBtn", "bottomButtonsInLevel", "CreateBottomsButtons", "AddBottoms", PlayerState::Bottom, 25, ItemGate::FinishedMatches, "", false, "Bottoms", "BottomsBoughtWithAds", "BottomPoints", "_bottoms_", RewardRequester::OnClickBottom},
  {0,  "OnClickDress", "fullDress", "dressBtn", "dressButtonsInLevel", "CreateDressButtons", "AddDresses", PlayerState::Dress, 50, ItemGate::FinishedThenDailyPacks, "", false, "Dress", "DressBoughtWithAds", "DressPoints", "_fulldress_", RewardRequester::OnClickDress},
  {3,  "OnClickShoes", "shoes", "shoesBtn", "shoesButtonsInLevel", "CreateShoesButtons", "AddShoes", PlayerState::Shoes, 45, ItemGate::DailyPacks, "", false, "Shoes", "ShoesBoughtWithAds", "ShoesPoints", "_shoes_", RewardRequester::OnClickShoes},
  {4,  "OnClickPurse", "purse", "purseBtn", "purseButtonsInLevel", "CreatePurseButtons", "AddPurse", PlayerState::Purse, 45, ItemGate::None, "", false, "Purse", "PurseBoughtWithAds", "PursePoints", "_bags_", RewardRequester::OnClickPurse},
  {5,  "OnClickBracelet", "bracelet", "braceletBtn", "braceletButtonsInLevel", "CreateBraceletButtons", "AddBracelets", PlayerState::Accessories, 29, ItemGate::StoredCount, "", false, "Bracelet", "BraceletBoughtWithAds", "BraceletPoints", "_braceletAccessories_", RewardRequester::OnClickBracelet},
  {6,  "OnClickHeadAccessory", "headAccessory", "headAccessoryBtn", "headAccessoryButtonsInLevel", "CreateHeadAccessoryButtons", "AddHeadAccessory", PlayerState::Accessories, 28, ItemGate::StoredCount, "", false, "HeadAccessory", "HeadAccessoryBoughtWithAds", "HeadaccessoryPoints", "_headAccessories_", RewardRequester::OnClickHeadAccessory},
  {8,  "OnClickLipstick", "Lipstick", "lipStickBtn", "lipStickButtonsInLevel", "CreateLipStickButtons", "AddLipSticks", PlayerState::Lipstick, 30, ItemGate::DailyPacks, "", true, "Lipstick", "LipstickBoughtWithAds", "LipstickPoints", "_lipstick_", RewardRequester::OnClickLipstick},
  {15, "OnClickNecklace", "necklace", "necklaceBtn", "necklaceButtonsInLevel", "CreateNecklaceButtons", "AddNecklace", PlayerState::Necklace, 36, ItemGate::DailyPacks, "", true, "Necklace", "NecklaceBoughtWithAds", "NecklacePoints", "_necklac_", RewardRequester::OnClickNecklace},
  {11, "OnClickEyeBrows", "eyebrows", "eyeBrowsBtn", "eyeBrowsButtonsInLevel", "CreateEyebrowsButtons", "AddEyebrows", PlayerState::EyeBrows, 39, ItemGate::CategoryBought, "EyebrowsCategoryUnlocked", true, "Eyebrows", "EyebrowsBoughtWithAds", "EyebrowsPoints", "_eyebrows_", RewardRequester::OnClickEyeBrows},
  {17, "OnClickLens", "lens", "lensBtn", "lensButtonsInLevel", "CreateLensButtons", "AddLens", PlayerState::Lens, 32, ItemGate::StoredCount, "", true, "Lens", "LensBoughtWithAds", "LensPoints", "_lens_", RewardRequester::OnClickLens},
  {13, "OnClickEyeShadow", "EyeShadow", "eyeShadowBtn", "eyeShadowButtonsInLevel", "CreateEyeShadowButtons", "AddEyeShadow", PlayerState::EyeShadow, 31, ItemGate::StoredCount, "", true, "EyeShadow", "EyeShadowBoughtWithAds", "EyeshadowPoints", "_EyeShadow_", RewardRequester::OnClickEyeShadow},
  {9,  "OnClickBlush", "blush", "blushBtn", "blushButtonsInLevel", "CreateBlushButtons", "AddBlush", PlayerState::Blush, 40, ItemGate::CategoryThenStoredCount, "BlushCategoryUnlocked", true, "Blush", "BlushBoughtWithAds", "BlushPoints", "_blush_", RewardRequester::OnClickBlush},
  {16, "OnClickNosePins", "nosepins", "nosePinsBtn", "nosePinsButtonsInLevel", "CreateNosePinsButtons", "AddNosePins", PlayerState::NosePins, 38, ItemGate::CategoryBought, "NosepinsCategoryUnlocked", true, "Nosepins", "NosepinsBoughtWithAds", "NosepinsPoints", "_noserings_", RewardRequester::OnClickNosePins},
  {14, "OnClickHair", "Hair", "hairBtn", "hairButtonsInLevel", "CreateHairButtons", "AddHair", PlayerState::Hair, 35, ItemGate::StoredCount, "", true, "Hair", "HairBoughtWithAds", "HairPoints", "_hair_", RewardRequester::OnClickHair},
  {10, "OnClickEarrings", "earrings", "earringsBtn", "earringsButtonsInLevel", "CreateEarringsButtons", "AddEarrings", PlayerState::Earrings, 37, ItemGate::None, "", true, "Earrings", "EarringsBoughtWithAds", "EarringsPoints", "_earrings_", RewardRequester::OnClickEarrings},
  {12, "OnClickEyeLashes", "eyelashes", "eyelashesBtn", "eyelashesButtonsInLevel", "CreateEyelashesButtons", "AddEyelashes", PlayerState::Eyelashes, 34, ItemGate::None, "", true, "Eyelashes", "EyelashesBoughtWithAds", "EyelashesPoints", "_eyelashes_", RewardRequester::OnClickEyeLashes},
  {7,  "OnCLickScarves", "scarf", "scarfBtn", "scarfButtonsInLevel", "CreateScarfButtons", "AddScarves", PlayerState::Accessories, 5, ItemGate::StoredCount, "", false, "Scarf", "ScarfBoughtWithAds", "ScarvesPoints", "_scarfAccessories_", RewardRequester::OnCLickScarves},
}};
// clang-format on

/// The description of a category.
constexpr const WardrobeCategory& categoryInfo(Category c) { return kWardrobeCategories[static_cast<size_t>(c)]; }

/// The category whose console name ("top", "eyeShadow") is given, if any.
std::optional<Category> categoryByKey(std::string_view key);

/// The category whose level list has the given field name ("tops"), if any.
std::optional<Category> categoryByList(std::string_view listName);

}  // namespace velmora
