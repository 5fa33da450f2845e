#pragma once
#include <cstdint>
#include <string>

// The records a level's item lists hold. Every category's items share one record; what differs
// between categories (the names of the sprite fields in the level file, whether a texture or a
// daily-pack gate is stored) is a row of the category table, not a type.

namespace velmora {

/// Which daily packs must be bought before an item is offered.
struct DailyPack {
  bool Pack1 = false;
  bool Pack2 = false;
};

/// Per-level flags of the three categories bought once with coins.
struct Categories {
  bool blushCategoryLocked = false;
  bool eyebrowsCategoryLocked = false;
  bool nosepinsCategoryLocked = false;
};

/// One wardrobe item of a level, of any category.
struct ItemRecord {
  int32_t index = 0;
  /// The button's icon sprite (stored as "topsIcon", "dressIcon", ... by category).
  std::string icon;
  /// The sprite the model wears (stored as "topsItem", "dressItem", ... by category).
  std::string item;
  int32_t priceInCoins = 0;
  int32_t itemPoints = 0;
  bool locked = false;
  bool lockedAfter7DaysIfPremiumBought = false;
  bool isDailyReward = false;
  bool levelCompletionReward = false;
  int32_t levelsPlayedAmountForReward = 0;
  /// The make-up texture (lipstick, eye shadow, eyelashes only; "" elsewhere).
  std::string texture;
  int32_t adCount = 0;
  /// The daily packs that gate the item (dress, shoes, lipstick, necklace only).
  DailyPack dailyPack;
};

}  // namespace velmora
