/*
 * Checks the authored level files against each other, the art catalogue and a table of points. The
 * levels and the catalogue are loaded once for the suite and shared by its tests, which pass small
 * visitor structs to visitItemLists; that calls the visitor's list template with a category's
 * traits and its records. The visitors collect faults or totals instead of asserting, so one run
 * reports many mismatches. A visitor kept across levels compares or sums over all of them, while
 * one made anew inside the loop judges a single level.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/LevelFields.h"
#include "catalog/LevelLoader.h"

// Rules the authored levels keep so that ownership (kept per category and list position) and
// the wardrobe's gates behave as designed.

namespace velmora {
namespace {

const std::string kAssets = VELMORA_ASSET_DIR;

// The data is static and shared, and the visitors receive records by mutable reference, so a
// visitor must not change them or later tests would see the change.
struct AuthoredLevels : ::testing::Test {
  static void SetUpTestSuite() {
    std::vector<std::string> errors;
    levels = LevelLoader::loadDirectory(kAssets + "/levels", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::ifstream in(kAssets + "/art/catalogue.json");
    ASSERT_TRUE(in) << "assets/art/catalogue.json is missing";
    catalogue = nlohmann::json::parse(in);
  }
  // Counts the catalogue entries whose tag list is exactly "core"; an entry with a further tag is
  // left out. A folder absent from the catalogue makes at() throw.
  static size_t coreCount(std::string_view folder) {
    size_t n = 0;
    for (const auto& e : catalogue.at(std::string(folder))) {
      if (e.at("tags").get<std::vector<std::string>>() == std::vector<std::string>{"core"}) ++n;
    }
    return n;
  }
  static inline std::vector<LevelsSO> levels;
  static inline nlohmann::json catalogue;
};

// Pads to at least two digits, as the core item names need: 3 gives "03" and 12 gives "12".
std::string twoDigits(size_t i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02zu", i);
  return buf;
}

// One line per record with everything that decides its price and lock, and where it was seen.
struct EconomyWalk {
  // Used only in the fault messages; the caller sets it before each level when it reports them.
  std::string theme;
  std::map<std::string, std::string> seen;  // "tops[3]" -> economy
  std::map<std::string, std::string> firstTheme;
  std::vector<std::string> faults;
  std::map<std::string, size_t> counts;
  std::set<int32_t> rewardAt;
  std::set<std::string> rewardLists;
  std::set<std::pair<bool, bool>> packs;
  int coinLocked = 0, advertOnly = 0, free = 0;

  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    const std::string name(info.listName), folder(info.key);
    counts[name] = records.size();
    for (size_t i = 0; i < records.size(); ++i) {
      const R& r = records[i];
      const std::string where = name + "[" + std::to_string(i) + "]";
      // Joins the values into one string so that a single comparison covers them all. A locked
      // item at 100 coins with two adverts and no reward reads "100/1/2/0/0".
      std::string economy = std::to_string(r.priceInCoins) + "/" + std::to_string(r.locked) + "/" +
                            std::to_string(r.adCount) + "/" + std::to_string(r.levelCompletionReward) + "/" +
                            std::to_string(r.levelsPlayedAmountForReward);
      // Only some record types have a dailyPack; for the others this block is dropped at compile
      // time, so one template serves all categories.
      if constexpr (requires { r.dailyPack; }) {
        economy += "/" + std::to_string(r.dailyPack.Pack1) + std::to_string(r.dailyPack.Pack2);
        if (r.dailyPack.Pack1 || r.dailyPack.Pack2) packs.insert({r.dailyPack.Pack1, r.dailyPack.Pack2});
      }
      // emplace does not overwrite, so the first level to reach a position sets its economy and
      // later levels are compared with that.
      auto [it, fresh] = seen.emplace(where, economy);
      if (!fresh && it->second != economy) faults.push_back(theme + " " + where + " prices " + economy + " not " + it->second);
      // Ownership is kept by list position, so a record whose index differs from its place would
      // be mixed up with another item.
      if (r.index != static_cast<int32_t>(i)) faults.push_back(theme + " " + where + " index");
      if (r.adCount < 1 || r.adCount > 3) faults.push_back(theme + " " + where + " adCount");
      if (r.levelCompletionReward) {
        rewardAt.insert(r.levelsPlayedAmountForReward);
        rewardLists.insert(name);
      }
      // A locked item with a price counts as bought with coins, and one without a price as opened
      // by adverts. An unlocked item is free whatever its price says.
      if (r.locked) (r.priceInCoins > 0 ? coinLocked : advertOnly)++;
      else free++;
    }
  }
};

// Checks that a level list is the core catalogue in order, then the level's own theme items.
struct OrderWalk {
  // Held by reference, so the caller's string must outlive the walk.
  const std::string& theme;
  size_t (*core)(std::string_view);
  std::vector<std::string> faults;
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    const std::string folder(info.key);
    const size_t n = core(info.key);
    size_t i = 0;
    for (; i < records.size() && records[i].item.find("/t_") == std::string::npos; ++i) {
      // a place may show the level's own opening picture "o_<theme>_<place>" in the core record
      const std::string opening = folder + "/o_" + theme + "_" + std::to_string(i);
      // Item and icon must both be the opening picture of this very place; a record that swaps
      // only one of them falls through to the core check and is reported.
      if (records[i].item == "items/" + opening && records[i].icon == "icons/" + opening) continue;
      if (records[i].item != "items/" + folder + "/" + twoDigits(i) ||
          records[i].icon != "icons/" + folder + "/" + twoDigits(i)) {
        faults.push_back(theme + " " + folder + " position " + std::to_string(i) + " is not core item " +
                         twoDigits(i));
      }
    }
    // Theme items must start right after the last core item: with 12 core items, a theme item at
    // position 10 is a fault. A list without theme items ends with i at its size and skips this
    // check.
    if (i < records.size() && i != n) {
      faults.push_back(theme + " " + folder + ": theme items follow " + std::to_string(i) + " of " +
                       std::to_string(n) + " core items");
    }
    for (; i < records.size(); ++i) {
      // a theme's items are "t_<theme>", then "t_<theme>_2", "t_<theme>_3", ...
      const std::string id = records[i].item, stem = "items/" + folder + "/t_" + theme;
      // The underscore is part of the prefix so that a longer theme name starting with this one
      // does not pass. A core item found after the first theme item is reported here too.
      if (id != stem && id.rfind(stem + "_", 0) != 0) {
        faults.push_back(theme + " " + folder + " position " + std::to_string(i) + " is " +
                         records[i].item);
      }
    }
  }
};

// Counts records whose points differ from their category's value.
struct PointsWalk {
  const std::map<std::string, int32_t>& points;
  int wrong = 0;
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    // at() throws for a list name absent from the table, so a new category cannot slip through
    // without a value.
    for (const R& r : records) wrong += r.itemPoints != points.at(std::string(info.listName));
  }
};

TEST_F(AuthoredLevels, CoreItemsKeepCatalogueOrderAndThemeItemsComeLast) {
  for (size_t l = 0; l < levels.size(); ++l) {
    // The position in the levels vector is taken as the theme's enum value, so the loader's order
    // must match Themes.
    const std::string theme(themeFileName(static_cast<Themes>(l)));
    OrderWalk walk{theme, &AuthoredLevels::coreCount, {}};
    visitItemLists(levels[l], walk);
    for (const auto& f : walk.faults) ADD_FAILURE() << f;
  }
}

TEST_F(AuthoredLevels, APositionCostsTheSameInEveryLevel) {
  // One walk for all levels, because it has to remember the economy of each position from the
  // levels before.
  EconomyWalk walk;
  for (size_t l = 0; l < levels.size(); ++l) {
    walk.theme = std::string(themeFileName(static_cast<Themes>(l)));
    visitItemLists(levels[l], walk);
  }
  for (const auto& f : walk.faults) ADD_FAILURE() << f;

  // Rewards open at 10, 20 and 30 finished matches, only where the gate counts finished matches.
  EXPECT_EQ(walk.rewardAt, (std::set<int32_t>{10, 20, 30}));
  EXPECT_EQ(walk.rewardLists, (std::set<std::string>{"fullDress", "tops", "bottoms"}));
  // Each combination must occur at least once: the first pack alone, the second alone, and both.
  // Records in neither pack are not collected.
  EXPECT_EQ(walk.packs, (std::set<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));
}

TEST_F(AuthoredLevels, EveryLevelMixesFreeCoinAndAdvertItems) {
  for (size_t l = 0; l < levels.size(); ++l) {
    // A new walk for each level, so that a level without free items cannot hide behind the totals
    // of the others.
    EconomyWalk walk;
    visitItemLists(levels[l], walk);
    EXPECT_GT(walk.free, 0) << l;
    EXPECT_GT(walk.coinLocked, 0) << l;
    EXPECT_GT(walk.advertOnly, 0) << l;
  }
}

TEST_F(AuthoredLevels, PointsFollowTheWardrobeTable) {
  const std::map<std::string, int32_t> points = {
      {"fullDress", 50}, {"tops", 25},     {"bottoms", 25},  {"shoes", 45},     {"purse", 45},  {"bracelets", 29},
      {"headAccessories", 28}, {"scarves", 5}, {"lipStick", 30}, {"blush", 40}, {"earrings", 37}, {"eyebrows", 39},
      {"eyelashes", 34}, {"eyeShadow", 31}, {"hair", 35},   {"neckLace", 36},  {"nosePins", 38}, {"lens", 32}};
  PointsWalk walk{points};
  // The count runs on across all levels, so a single wrong record anywhere fails the test.
  for (auto& level : levels) visitItemLists(level, walk);
  EXPECT_EQ(walk.wrong, 0);
}

}  // namespace
}  // namespace velmora
