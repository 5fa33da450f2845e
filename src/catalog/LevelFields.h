#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CategoryTraits.h"
#include "catalog/LevelData.h"

// Field-by-field walks over the level records, in declaration order, so that reading, checking
// and listing the data share one description of every record's layout. A visitor provides:
//   field(name, int32_t&), field(name, bool&), text(name, std::string&),
//   sprite(name, std::string&, SpriteRule), record(name, DailyPack&), record(name, Categories&),
//   list(const CategoryTraits&, std::vector<ItemRecord>&), spriteList(name, std::vector<std::string>&),
//   pools(name, AiItemsAssign&)
// and decides itself whether to recurse with visitFields.

namespace velmora {

/// Whether a sprite field must name a sprite or may be left empty.
enum class SpriteRule { Required, Optional };

/// The opponent pools that its outfit plans draw from; each must hold a picture.
inline constexpr std::array<std::string_view, 10> kPlanPools{
    "dress", "top", "bottom", "shoes", "purse", "lipstick", "eyeshadow", "necklace", "earrings", "nosepins"};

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

/// Visits the fields of an item record as its category lays them out in a level file: index,
/// icon, item, the price-to-reward fields, adCount, with the texture and the daily pack where the
/// category stores them.
template <class V>
void visitFields(ItemRecord& r, const CategoryTraits& c, V& v) {
  // Sprite field names come from the table; visitors take C strings, and every table entry is a
  // literal, so data() is terminated.
  v.field("index", r.index);
  v.sprite(c.iconField.data(), r.icon, SpriteRule::Required);
  v.sprite(c.itemField.data(), r.item, SpriteRule::Required);
  if (c.texture == TexturePlace::AfterItem) v.sprite("texture", r.texture, SpriteRule::Optional);
  v.field("priceInCoins", r.priceInCoins);
  v.field("itemPoints", r.itemPoints);
  v.field("locked", r.locked);
  v.field("lockedAfter7DaysIfPremiumBought", r.lockedAfter7DaysIfPremiumBought);
  v.field("isDailyReward", r.isDailyReward);
  v.field("levelCompletionReward", r.levelCompletionReward);
  v.field("levelsPlayedAmountForReward", r.levelsPlayedAmountForReward);
  if (c.texture == TexturePlace::BeforeAdCount) v.sprite("texture", r.texture, SpriteRule::Optional);
  v.field("adCount", r.adCount);
  if (c.dailyPack) v.record("dailyPack", r.dailyPack);
}

/// One opponent pool: its name in a level file and its list.
struct PoolField {
  const char* name;
  std::vector<std::string> AiItemsAssign::*list;
};

/// The nineteen opponent pools, in declaration order.
inline constexpr std::array<PoolField, 19> kPoolFields{{
    {"dress", &AiItemsAssign::dress}, {"top", &AiItemsAssign::top}, {"bottom", &AiItemsAssign::bottom},
    {"shoes", &AiItemsAssign::shoes}, {"purse", &AiItemsAssign::purse}, {"lipstick", &AiItemsAssign::lipstick},
    {"eyebrows", &AiItemsAssign::eyebrows}, {"eyeshadow", &AiItemsAssign::eyeshadow},
    {"nosepins", &AiItemsAssign::nosepins}, {"necklace", &AiItemsAssign::necklace},
    {"lens", &AiItemsAssign::lens}, {"hair", &AiItemsAssign::hair}, {"blush", &AiItemsAssign::blush},
    {"earrings", &AiItemsAssign::earrings}, {"eyelashes", &AiItemsAssign::eyelashes},
    {"hats", &AiItemsAssign::hats}, {"bracelets", &AiItemsAssign::bracelets},
    {"headAccessories", &AiItemsAssign::headAccessories}, {"scarves", &AiItemsAssign::scarves},
}};

/// Visits the nineteen opponent pools, in declaration order.
template <class V>
void visitFields(AiItemsAssign& r, V& v) {
  for (const PoolField& p : kPoolFields) v.spriteList(p.name, r.*(p.list));
}

/// Visits the eighteen item lists of a level, in the order the level file lists them.
template <class V>
void visitItemLists(LevelsSO& l, V& v) {
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const CategoryTraits& c = categoryInfo(categoryAtList(i));
    v.list(c, l.*(c.items));
  }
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
