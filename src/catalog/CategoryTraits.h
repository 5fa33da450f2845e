#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/ItemRecord.h"
#include "catalog/LevelData.h"
#include "catalog/RewardRequester.h"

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

/// Where a category's records store their make-up texture in the level file.
enum class TexturePlace {
  None,          ///< no texture field
  AfterItem,     ///< right after the item sprite (eye shadow)
  BeforeAdCount  ///< just before adCount (lipstick, eyelashes)
};

/// A renderer of the player model that items go on; the scene bindings hold one of each.
enum class ModelLayer : uint8_t {
  None, Top, Bottom, Dress, Shoes, Purse, Bracelet, HeadAccessory, Scarf, Lips, Necklace, Eyebrows, Lens1, Lens2,
  EyeShadow1, EyeShadow2, Blush1, Blush2, NosePin, Hair, DefaultHair, Earrings1, Earrings2, Eyelashes1, Eyelashes2
};
inline constexpr size_t kModelLayerCount = static_cast<size_t>(ModelLayer::Eyelashes2) + 1;

/// An effect object of the player model, restarted when an item goes on.
enum class ModelEffect : uint8_t {
  None, Top, Bottom, Dress, Shoes1, Shoes2, Purse, Bracelet, HeadAccessory, Scarf, Necklace, Blush1, Blush2, NosePin,
  Earrings1, Earrings2
};
inline constexpr size_t kModelEffectCount = static_cast<size_t>(ModelEffect::Earrings2) + 1;

/// The model's own look that a category's layers go back to when a try-on comes off (None: no sprite).
enum class OwnLook : uint8_t { None, Lens, Eyebrows, Lipstick, EyeShadow, Eyelashes };
inline constexpr size_t kOwnLookCount = static_cast<size_t>(OwnLook::Eyelashes) + 1;

/// The brush a make-up category is applied with.
enum class Brush : uint8_t { None, Lipstick, EyeShadow, Mascara };
inline constexpr size_t kBrushCount = static_cast<size_t>(Brush::Mascara) + 1;

/// How a tap decides between putting the item on and taking it off.
enum class TapTest : uint8_t {
  OneLayer,  ///< on unless the first layer shows the item
  TwoSided,  ///< on when neither side shows it (or both show nothing), off when both do, else nothing
  Lens,      ///< on when the left side does not show it or the right shows nothing, off when both do
  Makeup     ///< applied again under the brush on every tap
};

/// The part of the outfit an item is: tops, bottoms and dresses replace one another, and the
/// model's default top and bottom show where nothing covers her.
enum class OutfitPiece : uint8_t { None, Top, Bottom, Dress };

/// What a tap on the item already worn does.
enum class WornTap : uint8_t {
  Undo,          ///< the undo of the wardrobe's current category
  UndoBracelet,  ///< the bracelet alone comes off
  UndoScarf,     ///< the scarf alone comes off
  TakeOff        ///< the item's own layers go back as for an unbought try-on
};

/// The first-launch gate of a tap: a locked item is ignored, a free one moves the tutorial on.
enum class LaunchGate : uint8_t { None, MakeupButton, LipstickTab };

/// A step of the tap after the buying options.
enum class AfterTap : uint8_t { None, DisablesOwnButton, TellsTutorialLevel };

/// What wearing means for a category: where its item goes, what else on the model changes, and
/// what a second tap, a closed buy panel and the first launch do.
struct WearRule {
  std::array<ModelLayer, 2> layers;     ///< the item's layers (the second side of a pair, or None)
  std::array<ModelEffect, 2> effects;   ///< restarted when the item goes on
  TapTest test;
  OutfitPiece outfit;
  WornTap worn;
  OwnLook ownLook;                      ///< what the layers show once an unbought try-on comes off
  bool layerShownWhileWorn;             ///< the layers' objects show only while an item is worn
  ModelLayer standIn;                   ///< shown while none of the category's items is worn (her own hair)
  Brush brush;
  std::string_view brushState;          ///< the brush animation state
  double stepWait;                      ///< seconds between the fade's later steps
  bool brushWithBuyPanel;               ///< the brush shows with the buy panel, and closing it puts her own look back
  bool badgeAtStart;                    ///< the lock badge follows `locked` as soon as the button starts
  bool checksOwnershipFirst;            ///< the tap starts with the ownership check
  LaunchGate gate;
  AfterTap after;
  std::string_view wearOperation;       ///< the registered tap ("Switch", "SwitchDress")
  std::string_view resetOperation;      ///< the registered reset of an unbought try-on
};

/// Everything the game knows about one wardrobe category: where its items are stored, how its
/// records are laid out in a level file, its handler's and panel's registered names, its gate,
/// its keys and who asks for its adverts.
struct CategoryTraits {
  std::string_view key;                 ///< console and art folder name ("top", "eyeShadow")
  std::string_view listName;            ///< the level's item list ("tops")
  size_t list;                          ///< position of that list among the level's item lists
  std::vector<ItemRecord> LevelsSO::*items;  ///< the level's item list itself
  std::string_view iconField;           ///< the record's icon field in the level file ("topsIcon")
  std::string_view itemField;           ///< the record's item field in the level file ("topsItem")
  TexturePlace texture;                 ///< where the record stores a texture
  bool dailyPack;                       ///< the record stores a daily-pack gate
  std::string_view poolName;            ///< the opponent pool its items join ("top")
  std::string_view handlerClass;        ///< the item handler's registered name ("OnClickTop")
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
  std::string_view eventInfix;          ///< analytics word between theme and index ("_tops_")
  RewardRequester requester;
  std::string_view tab;                 ///< the category's tab icon ("ui/tab_top")
  std::string_view scoreLabel;          ///< its line on the score card ("Top")
  std::string_view scoreHint;           ///< the card's hint when it scored nothing ("Try a top")
  WearRule wear;                        ///< what wearing means for the category
};

/// The eighteen categories, in the wardrobe panel's declaration order.
enum class Category : size_t {
  Top, Bottom, Dress, Shoes, Purse, Bracelet, HeadAccessory, Lipstick, Necklace, EyeBrows, Lens, EyeShadow,
  Blush, NosePins, Hair, Earrings, Eyelashes, Scarf
};

inline constexpr size_t kCategoryCount = 18;

// clang-format off
inline constexpr std::array<CategoryTraits, kCategoryCount> kCategoryTable{{
  // key, list, position, items, icon field, item field, texture, daily pack, pool,
  // handler, record, template, buttons, open, build, state, points, gate, unlock key, hides brushes,
  // ownership, stamp, points key, analytics word, requester, tab, score-card label and hint, and the wear rule:
  // layers, effects, tap test, outfit piece, worn tap, own look, layers shown while worn, stand-in, brush, its
  // state and step wait, brush with the buy panel, badge at start, ownership check first, launch gate, after
  // the tap, wear and reset operations
  {"top", "tops", 1, &LevelsSO::tops, "topsIcon", "topsItem", TexturePlace::None, false, "top",
   "OnClickTop", "tops", "topBtn", "topButtonsInLevel", "CreateTopsButtons", "AddTops", PlayerState::Top, 25, ItemGate::FinishedMatches, "", false,
   "Top", "TopBoughtWithAds", "TopPoints", "_tops_", RewardRequester::OnClickTop,
   "ui/tab_top", "Top", "Try a top",
   {{ModelLayer::Top, ModelLayer::None}, {ModelEffect::Top, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::Top, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::MakeupButton, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"bottom", "bottoms", 2, &LevelsSO::bottoms, "bottomsIcon", "bottomsItem", TexturePlace::None, false, "bottom",
   "OnClickBottom", "bottoms", "bottomBtn", "bottomButtonsInLevel", "CreateBottomsButtons", "AddBottoms", PlayerState::Bottom, 25, ItemGate::FinishedMatches, "", false,
   "Bottoms", "BottomsBoughtWithAds", "BottomPoints", "_bottoms_", RewardRequester::OnClickBottom,
   "ui/tab_bottom", "Bottom", "Try a bottom",
   {{ModelLayer::Bottom, ModelLayer::None}, {ModelEffect::Bottom, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::Bottom, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::DisablesOwnButton, "Switch", "ResetIfItemNotBought"}},
  {"dress", "fullDress", 0, &LevelsSO::fullDress, "dressIcon", "dressItem", TexturePlace::None, true, "dress",
   "OnClickDress", "fullDress", "dressBtn", "dressButtonsInLevel", "CreateDressButtons", "AddDresses", PlayerState::Dress, 50, ItemGate::FinishedThenDailyPacks, "", false,
   "Dress", "DressBoughtWithAds", "DressPoints", "_fulldress_", RewardRequester::OnClickDress,
   "ui/tab_dress", "Dress", "Try a dress",
   {{ModelLayer::Dress, ModelLayer::None}, {ModelEffect::Dress, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::Dress, WornTap::TakeOff, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::MakeupButton, AfterTap::None, "SwitchDress", "ResetItemIfNotBought"}},
  {"shoes", "shoes", 3, &LevelsSO::shoes, "shoesIcon", "shoesItem", TexturePlace::None, true, "shoes",
   "OnClickShoes", "shoes", "shoesBtn", "shoesButtonsInLevel", "CreateShoesButtons", "AddShoes", PlayerState::Shoes, 45, ItemGate::DailyPacks, "", false,
   "Shoes", "ShoesBoughtWithAds", "ShoesPoints", "_shoes_", RewardRequester::OnClickShoes,
   "ui/tab_shoes", "Shoes", "Add shoes",
   {{ModelLayer::Shoes, ModelLayer::None}, {ModelEffect::Shoes1, ModelEffect::Shoes2}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::TellsTutorialLevel, "Switch", "ResetItemIfNotBought"}},
  {"purse", "purse", 4, &LevelsSO::purse, "purseIcon", "purseItem", TexturePlace::None, false, "purse",
   "OnClickPurse", "purse", "purseBtn", "purseButtonsInLevel", "CreatePurseButtons", "AddPurse", PlayerState::Purse, 45, ItemGate::None, "", false,
   "Purse", "PurseBoughtWithAds", "PursePoints", "_bags_", RewardRequester::OnClickPurse,
   "ui/tab_purse", "Bag", "Add a bag",
   {{ModelLayer::Purse, ModelLayer::None}, {ModelEffect::Purse, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::None, "SwitchPurse", "ResetItemIfNotBought"}},
  {"bracelet", "bracelets", 5, &LevelsSO::bracelets, "braceletIcon", "braceletItem", TexturePlace::None, false, "bracelets",
   "OnClickBracelet", "bracelet", "braceletBtn", "braceletButtonsInLevel", "CreateBraceletButtons", "AddBracelets", PlayerState::Accessories, 29, ItemGate::StoredCount, "", false,
   "Bracelet", "BraceletBoughtWithAds", "BraceletPoints", "_braceletAccessories_", RewardRequester::OnClickBracelet,
   "ui/tab_bracelet", "Bracelet", "Add a bracelet",
   {{ModelLayer::Bracelet, ModelLayer::None}, {ModelEffect::Bracelet, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::UndoBracelet, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::None, "SwitchBracelet", "ResetItemIfNotBought"}},
  {"headAccessory", "headAccessories", 6, &LevelsSO::headAccessories, "headAccessoryIcon", "headAccessoryItem", TexturePlace::None, false, "headAccessories",
   "OnClickHeadAccessory", "headAccessory", "headAccessoryBtn", "headAccessoryButtonsInLevel", "CreateHeadAccessoryButtons", "AddHeadAccessory", PlayerState::Accessories, 28, ItemGate::StoredCount, "", false,
   "HeadAccessory", "HeadAccessoryBoughtWithAds", "HeadaccessoryPoints", "_headAccessories_", RewardRequester::OnClickHeadAccessory,
   "ui/tab_headAccessory", "Headpiece", "Add one",
   {{ModelLayer::HeadAccessory, ModelLayer::None}, {ModelEffect::HeadAccessory, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::None, "SwitchHeadAccessory", "ResetItemIfNotBought"}},
  {"lipstick", "lipStick", 8, &LevelsSO::lipStick, "lipstickIcon", "lipstickItem", TexturePlace::BeforeAdCount, true, "lipstick",
   "OnClickLipstick", "Lipstick", "lipStickBtn", "lipStickButtonsInLevel", "CreateLipStickButtons", "AddLipSticks", PlayerState::Lipstick, 30, ItemGate::DailyPacks, "", true,
   "Lipstick", "LipstickBoughtWithAds", "LipstickPoints", "_lipstick_", RewardRequester::OnClickLipstick,
   "ui/tab_lipstick", "Lipstick", "Add lipstick",
   {{ModelLayer::Lips, ModelLayer::None}, {ModelEffect::None, ModelEffect::None}, TapTest::Makeup, OutfitPiece::None, WornTap::Undo, OwnLook::Lipstick, false, ModelLayer::None,
    Brush::Lipstick, "ApplyLipstick", 0.7, false, true, true, LaunchGate::LipstickTab, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"necklace", "neckLace", 15, &LevelsSO::neckLace, "necklaceIcon", "necklaceItem", TexturePlace::None, true, "necklace",
   "OnClickNecklace", "necklace", "necklaceBtn", "necklaceButtonsInLevel", "CreateNecklaceButtons", "AddNecklace", PlayerState::Necklace, 36, ItemGate::DailyPacks, "", true,
   "Necklace", "NecklaceBoughtWithAds", "NecklacePoints", "_necklac_", RewardRequester::OnClickNecklace,
   "ui/tab_necklace", "Necklace", "Add a necklace",
   {{ModelLayer::Necklace, ModelLayer::None}, {ModelEffect::Necklace, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, true, ModelLayer::None,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"eyebrows", "eyebrows", 11, &LevelsSO::eyebrows, "eyebrowsIcon", "eyebrowsItem", TexturePlace::None, false, "eyebrows",
   "OnClickEyeBrows", "eyebrows", "eyeBrowsBtn", "eyeBrowsButtonsInLevel", "CreateEyebrowsButtons", "AddEyebrows", PlayerState::EyeBrows, 39, ItemGate::CategoryBought, "EyebrowsCategoryUnlocked", true,
   "Eyebrows", "EyebrowsBoughtWithAds", "EyebrowsPoints", "_eyebrows_", RewardRequester::OnClickEyeBrows,
   "ui/tab_eyebrows", "Eyebrows", "Shape the brows",
   {{ModelLayer::Eyebrows, ModelLayer::None}, {ModelEffect::None, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::Eyebrows, false, ModelLayer::None,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"lens", "lens", 17, &LevelsSO::lens, "lensIcon", "lensItem", TexturePlace::None, false, "lens",
   "OnClickLens", "lens", "lensBtn", "lensButtonsInLevel", "CreateLensButtons", "AddLens", PlayerState::Lens, 32, ItemGate::StoredCount, "", true,
   "Lens", "LensBoughtWithAds", "LensPoints", "_lens_", RewardRequester::OnClickLens,
   "ui/tab_lens", "Lenses", "Add lenses",
   {{ModelLayer::Lens1, ModelLayer::Lens2}, {ModelEffect::None, ModelEffect::None}, TapTest::Lens, OutfitPiece::None, WornTap::Undo, OwnLook::Lens, false, ModelLayer::None,
    Brush::None, "", 0, false, true, false, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"eyeShadow", "eyeShadow", 13, &LevelsSO::eyeShadow, "eyeshadowIcon", "eyeshadowItem", TexturePlace::AfterItem, false, "eyeshadow",
   "OnClickEyeShadow", "EyeShadow", "eyeShadowBtn", "eyeShadowButtonsInLevel", "CreateEyeShadowButtons", "AddEyeShadow", PlayerState::EyeShadow, 31, ItemGate::StoredCount, "", true,
   "EyeShadow", "EyeShadowBoughtWithAds", "EyeshadowPoints", "_EyeShadow_", RewardRequester::OnClickEyeShadow,
   "ui/tab_eyeShadow", "Shadow", "Add eye shadow",
   {{ModelLayer::EyeShadow1, ModelLayer::EyeShadow2}, {ModelEffect::None, ModelEffect::None}, TapTest::Makeup, OutfitPiece::None, WornTap::Undo, OwnLook::EyeShadow, false, ModelLayer::None,
    Brush::EyeShadow, "ApplyeyeShadow", 0.8, true, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"blush", "blush", 9, &LevelsSO::blush, "blushIcon", "blushItem", TexturePlace::None, false, "blush",
   "OnClickBlush", "blush", "blushBtn", "blushButtonsInLevel", "CreateBlushButtons", "AddBlush", PlayerState::Blush, 40, ItemGate::CategoryThenStoredCount, "BlushCategoryUnlocked", true,
   "Blush", "BlushBoughtWithAds", "BlushPoints", "_blush_", RewardRequester::OnClickBlush,
   "ui/tab_blush", "Blush", "Add blush",
   {{ModelLayer::Blush1, ModelLayer::Blush2}, {ModelEffect::Blush1, ModelEffect::Blush2}, TapTest::TwoSided, OutfitPiece::None, WornTap::Undo, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"nosePins", "nosePins", 16, &LevelsSO::nosePins, "nosePinsIcon", "nosePinsItem", TexturePlace::None, false, "nosepins",
   "OnClickNosePins", "nosepins", "nosePinsBtn", "nosePinsButtonsInLevel", "CreateNosePinsButtons", "AddNosePins", PlayerState::NosePins, 38, ItemGate::CategoryBought, "NosepinsCategoryUnlocked", true,
   "Nosepins", "NosepinsBoughtWithAds", "NosepinsPoints", "_noserings_", RewardRequester::OnClickNosePins,
   "ui/tab_nosePins", "Nose pin", "Add a nose pin",
   {{ModelLayer::NosePin, ModelLayer::None}, {ModelEffect::NosePin, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, true, ModelLayer::None,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"hair", "hair", 14, &LevelsSO::hair, "hairIcon", "hairItem", TexturePlace::None, false, "hair",
   "OnClickHair", "Hair", "hairBtn", "hairButtonsInLevel", "CreateHairButtons", "AddHair", PlayerState::Hair, 35, ItemGate::StoredCount, "", true,
   "Hair", "HairBoughtWithAds", "HairPoints", "_hair_", RewardRequester::OnClickHair,
   "ui/tab_hair", "Hair", "Try a hairdo",
   {{ModelLayer::Hair, ModelLayer::None}, {ModelEffect::None, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::Undo, OwnLook::None, true, ModelLayer::DefaultHair,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"earrings", "earrings", 10, &LevelsSO::earrings, "earringsIcon", "earringsItem", TexturePlace::None, false, "earrings",
   "OnClickEarrings", "earrings", "earringsBtn", "earringsButtonsInLevel", "CreateEarringsButtons", "AddEarrings", PlayerState::Earrings, 37, ItemGate::None, "", true,
   "Earrings", "EarringsBoughtWithAds", "EarringsPoints", "_earrings_", RewardRequester::OnClickEarrings,
   "ui/tab_earrings", "Earrings", "Add earrings",
   {{ModelLayer::Earrings1, ModelLayer::Earrings2}, {ModelEffect::Earrings1, ModelEffect::Earrings2}, TapTest::TwoSided, OutfitPiece::None, WornTap::Undo, OwnLook::None, true, ModelLayer::None,
    Brush::None, "", 0, false, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"eyelashes", "eyelashes", 12, &LevelsSO::eyelashes, "eyeLashesIcon", "eyeLashesItem", TexturePlace::BeforeAdCount, false, "eyelashes",
   "OnClickEyeLashes", "eyelashes", "eyelashesBtn", "eyelashesButtonsInLevel", "CreateEyelashesButtons", "AddEyelashes", PlayerState::Eyelashes, 34, ItemGate::None, "", true,
   "Eyelashes", "EyelashesBoughtWithAds", "EyelashesPoints", "_eyelashes_", RewardRequester::OnClickEyeLashes,
   "ui/tab_eyelashes", "Lashes", "Add lashes",
   {{ModelLayer::Eyelashes1, ModelLayer::Eyelashes2}, {ModelEffect::None, ModelEffect::None}, TapTest::Makeup, OutfitPiece::None, WornTap::Undo, OwnLook::Eyelashes, false, ModelLayer::None,
    Brush::Mascara, "ApplyLashes", 0.8, true, true, true, LaunchGate::None, AfterTap::None, "Switch", "ResetItemIfNotBought"}},
  {"scarf", "scarves", 7, &LevelsSO::scarves, "scarfIcon", "scarfItem", TexturePlace::None, false, "scarves",
   "OnCLickScarves", "scarf", "scarfBtn", "scarfButtonsInLevel", "CreateScarfButtons", "AddScarves", PlayerState::Accessories, 5, ItemGate::StoredCount, "", false,
   "Scarf", "ScarfBoughtWithAds", "ScarvesPoints", "_scarfAccessories_", RewardRequester::OnCLickScarves,
   "ui/tab_scarf", "Scarf", "Add a scarf",
   {{ModelLayer::Scarf, ModelLayer::None}, {ModelEffect::Scarf, ModelEffect::None}, TapTest::OneLayer, OutfitPiece::None, WornTap::UndoScarf, OwnLook::None, false, ModelLayer::None,
    Brush::None, "", 0, false, false, true, LaunchGate::None, AfterTap::None, "SwitchScarf", "ResetItemIfNotBought"}},
}};
// clang-format on

/// The traits of a category.
constexpr const CategoryTraits& categoryInfo(Category c) { return kCategoryTable[static_cast<size_t>(c)]; }

/// The category whose level list sits at a position among the level's item lists.
constexpr Category categoryAtList(size_t list) {
  for (size_t i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].list == list) return static_cast<Category>(i);
  return Category::Top;
}

/// The category a row of the table describes.
constexpr Category categoryOf(const CategoryTraits& traits) {
  return static_cast<Category>(&traits - kCategoryTable.data());
}

/// The category's item list in a level.
inline std::vector<ItemRecord>& itemsOf(LevelsSO& level, Category c) { return level.*(categoryInfo(c).items); }
/// The category's item list in a level.
inline const std::vector<ItemRecord>& itemsOf(const LevelsSO& level, Category c) {
  return level.*(categoryInfo(c).items);
}

/// The category whose console name ("top", "eyeShadow") is given, if any.
std::optional<Category> categoryByKey(std::string_view key);

/// The category whose level list has the given field name ("tops"), if any.
std::optional<Category> categoryByList(std::string_view listName);

/// The category whose points key ("TopPoints") is given, if any.
std::optional<Category> categoryByPointsKey(std::string_view pointsKey);

}  // namespace velmora
