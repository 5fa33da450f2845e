#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "match/LevelData.h"

// Field-by-field walks over the level records, in declaration order, so that reading, checking
// and listing the data share one description of every record's layout. A visitor provides:
//   field(name, int32_t&), field(name, bool&), text(name, std::string&),
//   sprite(name, std::string&, SpriteRule), record(name, DailyPack&), record(name, Categories&),
//   list(const ItemListInfo&, std::vector<R>&), spriteList(name, std::vector<std::string>&),
//   pools(name, AiItemsAssign&)
// and decides itself whether to recurse with visitFields.

namespace velmora {

/// Whether a sprite field must name a sprite or may be left empty.
enum class SpriteRule { Required, Optional };

/// One wardrobe category's item list in a level: its field name, art folder and opponent pool.
struct ItemListInfo {
  std::string_view listName;  ///< field of LevelsSO ("fullDress")
  std::string_view folder;    ///< category folder under items/ and icons/ ("dress")
  std::string_view poolName;  ///< field of AiItemsAssign ("dress")
};

/// The eighteen item lists of a level, in LevelsSO field order.
inline constexpr std::array<ItemListInfo, 18> kItemLists{{
    {"fullDress", "dress", "dress"},
    {"tops", "top", "top"},
    {"bottoms", "bottom", "bottom"},
    {"shoes", "shoes", "shoes"},
    {"purse", "purse", "purse"},
    {"bracelets", "bracelet", "bracelets"},
    {"headAccessories", "headAccessory", "headAccessories"},
    {"scarves", "scarf", "scarves"},
    {"lipStick", "lipstick", "lipstick"},
    {"blush", "blush", "blush"},
    {"earrings", "earrings", "earrings"},
    {"eyebrows", "eyebrows", "eyebrows"},
    {"eyelashes", "eyelashes", "eyelashes"},
    {"eyeShadow", "eyeShadow", "eyeshadow"},
    {"hair", "hair", "hair"},
    {"neckLace", "necklace", "necklace"},
    {"nosePins", "nosePins", "nosepins"},
    {"lens", "lens", "lens"},
}};

/// The opponent pools that its outfit plans draw from; each must hold a picture.
inline constexpr std::array<std::string_view, 10> kPlanPools{
    "dress", "top", "bottom", "shoes", "purse", "lipstick", "eyeshadow", "necklace", "earrings", "nosepins"};

/// The icon and item sprite ids of any item record, and the names of their fields.
template <class R>
struct ItemSprites;

#define VELMORA_ITEM_SPRITES(Record, iconField, itemField)                    \
  template <>                                                                  \
  struct ItemSprites<Record> {                                                 \
    static constexpr const char* iconName = #iconField;                        \
    static constexpr const char* itemName = #itemField;                        \
    static std::string& icon(Record& r) { return r.iconField; }               \
    static std::string& item(Record& r) { return r.itemField; }               \
    static const std::string& icon(const Record& r) { return r.iconField; }   \
    static const std::string& item(const Record& r) { return r.itemField; }   \
  };
VELMORA_ITEM_SPRITES(ClassFullDress, dressIcon, dressItem)
VELMORA_ITEM_SPRITES(ClassTops, topsIcon, topsItem)
VELMORA_ITEM_SPRITES(ClassBottoms, bottomsIcon, bottomsItem)
VELMORA_ITEM_SPRITES(ClassShoes, shoesIcon, shoesItem)
VELMORA_ITEM_SPRITES(ClassPurse, purseIcon, purseItem)
VELMORA_ITEM_SPRITES(ClassBracelets, braceletIcon, braceletItem)
VELMORA_ITEM_SPRITES(ClassHeadAccessories, headAccessoryIcon, headAccessoryItem)
VELMORA_ITEM_SPRITES(ClassScarves, scarfIcon, scarfItem)
VELMORA_ITEM_SPRITES(ClassLipstick, lipstickIcon, lipstickItem)
VELMORA_ITEM_SPRITES(ClassHair, hairIcon, hairItem)
VELMORA_ITEM_SPRITES(ClassLens, lensIcon, lensItem)
VELMORA_ITEM_SPRITES(ClassContour, contourIcon, contourItem)
VELMORA_ITEM_SPRITES(ClassBlush, blushIcon, blushItem)
VELMORA_ITEM_SPRITES(ClassEyeShadow, eyeshadowIcon, eyeshadowItem)
VELMORA_ITEM_SPRITES(ClassEyeBrows, eyebrowsIcon, eyebrowsItem)
VELMORA_ITEM_SPRITES(ClassEarrings, earringsIcon, earringsItem)
VELMORA_ITEM_SPRITES(ClassNecklace, necklaceIcon, necklaceItem)
VELMORA_ITEM_SPRITES(ClassNosePins, nosePinsIcon, nosePinsItem)
VELMORA_ITEM_SPRITES(ClassEyeLashes, eyeLashesIcon, eyeLashesItem)
#undef VELMORA_ITEM_SPRITES

/// Visits the fields of a daily pack.
template <class V>
void visitFields(DailyPack& r, V& v) {
  v.field("Pack1", r.Pack1);
  v.field("Pack2", r.Pack2);
}

/// Visits the fields of the category lock flags.
template <class V>
void visitFields(Categories& r, V& v) {
  v.field("blushCategoryLocked", r.blushCategoryLocked);
  v.field("eyebrowsCategoryLocked", r.eyebrowsCategoryLocked);
  v.field("nosepinsCategoryLocked", r.nosepinsCategoryLocked);
}

namespace detail {
// The fields every item record shares after its two sprites, up to levelsPlayedAmountForReward.
template <class R, class V>
void visitPriceToReward(R& r, V& v) {
  v.field("priceInCoins", r.priceInCoins);
  v.field("itemPoints", r.itemPoints);
  v.field("locked", r.locked);
  v.field("lockedAfter7DaysIfPremiumBought", r.lockedAfter7DaysIfPremiumBought);
  // The contour record is the one layout without the daily-reward flag.
  if constexpr (requires { r.isDailyReward; }) v.field("isDailyReward", r.isDailyReward);
  v.field("levelCompletionReward", r.levelCompletionReward);
  v.field("levelsPlayedAmountForReward", r.levelsPlayedAmountForReward);
}

// Records laid out as index, icon, item, the common fields, adCount.
template <class R, class V>
void visitPlainItem(R& r, V& v, const char* iconName, const char* itemName) {
  v.field("index", r.index);
  v.sprite(iconName, ItemSprites<R>::icon(r), SpriteRule::Required);
  v.sprite(itemName, ItemSprites<R>::item(r), SpriteRule::Required);
  visitPriceToReward(r, v);
  v.field("adCount", r.adCount);
}
}  // namespace detail

/// Visits the fields of a full dress record.
template <class V>
void visitFields(ClassFullDress& r, V& v) {
  detail::visitPlainItem(r, v, "dressIcon", "dressItem");
  v.record("dailyPack", r.dailyPack);
}
/// Visits the fields of a top record.
template <class V>
void visitFields(ClassTops& r, V& v) { detail::visitPlainItem(r, v, "topsIcon", "topsItem"); }
/// Visits the fields of a bottom record.
template <class V>
void visitFields(ClassBottoms& r, V& v) { detail::visitPlainItem(r, v, "bottomsIcon", "bottomsItem"); }
/// Visits the fields of a shoes record.
template <class V>
void visitFields(ClassShoes& r, V& v) {
  detail::visitPlainItem(r, v, "shoesIcon", "shoesItem");
  v.record("dailyPack", r.dailyPack);
}
/// Visits the fields of a bag record.
template <class V>
void visitFields(ClassPurse& r, V& v) { detail::visitPlainItem(r, v, "purseIcon", "purseItem"); }
/// Visits the fields of a bracelet record.
template <class V>
void visitFields(ClassBracelets& r, V& v) { detail::visitPlainItem(r, v, "braceletIcon", "braceletItem"); }
/// Visits the fields of a head accessory record.
template <class V>
void visitFields(ClassHeadAccessories& r, V& v) {
  detail::visitPlainItem(r, v, "headAccessoryIcon", "headAccessoryItem");
}
/// Visits the fields of a scarf record.
template <class V>
void visitFields(ClassScarves& r, V& v) { detail::visitPlainItem(r, v, "scarfIcon", "scarfItem"); }
/// Visits the fields of a lipstick record (texture sits just before adCount).
template <class V>
void visitFields(ClassLipstick& r, V& v) {
  v.field("index", r.index);
  v.sprite("lipstickIcon", r.lipstickIcon, SpriteRule::Required);
  v.sprite("lipstickItem", r.lipstickItem, SpriteRule::Required);
  detail::visitPriceToReward(r, v);
  v.sprite("texture", r.texture, SpriteRule::Optional);
  v.field("adCount", r.adCount);
  v.record("dailyPack", r.dailyPack);
}
/// Visits the fields of a hair record.
template <class V>
void visitFields(ClassHair& r, V& v) { detail::visitPlainItem(r, v, "hairIcon", "hairItem"); }
/// Visits the fields of a lens record.
template <class V>
void visitFields(ClassLens& r, V& v) { detail::visitPlainItem(r, v, "lensIcon", "lensItem"); }
/// Visits the fields of a contour record (it has no isDailyReward).
template <class V>
void visitFields(ClassContour& r, V& v) { detail::visitPlainItem(r, v, "contourIcon", "contourItem"); }
/// Visits the fields of a blush record.
template <class V>
void visitFields(ClassBlush& r, V& v) { detail::visitPlainItem(r, v, "blushIcon", "blushItem"); }
/// Visits the fields of an eye shadow record (texture follows the item sprite).
template <class V>
void visitFields(ClassEyeShadow& r, V& v) {
  v.field("index", r.index);
  v.sprite("eyeshadowIcon", r.eyeshadowIcon, SpriteRule::Required);
  v.sprite("eyeshadowItem", r.eyeshadowItem, SpriteRule::Required);
  v.sprite("texture", r.texture, SpriteRule::Optional);
  detail::visitPriceToReward(r, v);
  v.field("adCount", r.adCount);
}
/// Visits the fields of an eyebrows record.
template <class V>
void visitFields(ClassEyeBrows& r, V& v) { detail::visitPlainItem(r, v, "eyebrowsIcon", "eyebrowsItem"); }
/// Visits the fields of an earrings record.
template <class V>
void visitFields(ClassEarrings& r, V& v) { detail::visitPlainItem(r, v, "earringsIcon", "earringsItem"); }
/// Visits the fields of a necklace record.
template <class V>
void visitFields(ClassNecklace& r, V& v) {
  detail::visitPlainItem(r, v, "necklaceIcon", "necklaceItem");
  v.record("dailyPack", r.dailyPack);
}
/// Visits the fields of a nose pin record.
template <class V>
void visitFields(ClassNosePins& r, V& v) { detail::visitPlainItem(r, v, "nosePinsIcon", "nosePinsItem"); }
/// Visits the fields of an eyelashes record (texture sits just before adCount).
template <class V>
void visitFields(ClassEyeLashes& r, V& v) {
  v.field("index", r.index);
  v.sprite("eyeLashesIcon", r.eyeLashesIcon, SpriteRule::Required);
  v.sprite("eyeLashesItem", r.eyeLashesItem, SpriteRule::Required);
  detail::visitPriceToReward(r, v);
  v.sprite("texture", r.texture, SpriteRule::Optional);
  v.field("adCount", r.adCount);
}

/// Visits the nineteen opponent pools, in declaration order.
template <class V>
void visitFields(AiItemsAssign& r, V& v) {
  v.spriteList("dress", r.dress);
  v.spriteList("top", r.top);
  v.spriteList("bottom", r.bottom);
  v.spriteList("shoes", r.shoes);
  v.spriteList("purse", r.purse);
  v.spriteList("lipstick", r.lipstick);
  v.spriteList("eyebrows", r.eyebrows);
  v.spriteList("eyeshadow", r.eyeshadow);
  v.spriteList("nosepins", r.nosepins);
  v.spriteList("necklace", r.necklace);
  v.spriteList("lens", r.lens);
  v.spriteList("hair", r.hair);
  v.spriteList("blush", r.blush);
  v.spriteList("earrings", r.earrings);
  v.spriteList("eyelashes", r.eyelashes);
  v.spriteList("hats", r.hats);
  v.spriteList("bracelets", r.bracelets);
  v.spriteList("headAccessories", r.headAccessories);
  v.spriteList("scarves", r.scarves);
}

/// Visits the eighteen item lists of a level, in declaration order.
template <class V>
void visitItemLists(LevelsSO& l, V& v) {
  v.list(kItemLists[0], l.fullDress);
  v.list(kItemLists[1], l.tops);
  v.list(kItemLists[2], l.bottoms);
  v.list(kItemLists[3], l.shoes);
  v.list(kItemLists[4], l.purse);
  v.list(kItemLists[5], l.bracelets);
  v.list(kItemLists[6], l.headAccessories);
  v.list(kItemLists[7], l.scarves);
  v.list(kItemLists[8], l.lipStick);
  v.list(kItemLists[9], l.blush);
  v.list(kItemLists[10], l.earrings);
  v.list(kItemLists[11], l.eyebrows);
  v.list(kItemLists[12], l.eyelashes);
  v.list(kItemLists[13], l.eyeShadow);
  v.list(kItemLists[14], l.hair);
  v.list(kItemLists[15], l.neckLace);
  v.list(kItemLists[16], l.nosePins);
  v.list(kItemLists[17], l.lens);
}

/// Visits every field of a level asset, in declaration order.
template <class V>
void visitFields(LevelsSO& l, V& v) {
  v.field("LevelNumber", l.LevelNumber);
  v.field("levelCoinsReward", l.levelCoinsReward);
  v.field("levelDiamondReward", l.levelDiamondReward);
  v.text("objectiveText", l.objectiveText);
  v.sprite("levelBackground", l.levelBackground, SpriteRule::Required);
  v.record("categoriesToLock", l.categoriesToLock);
  visitItemLists(l, v);
  v.pools("AiItemsassign", l.AiItemsassign);
}

/// The opponent pool of a level by its field name, or null for an unknown name.
std::vector<std::string>* poolByName(AiItemsAssign& pools, std::string_view name);

}  // namespace velmora
