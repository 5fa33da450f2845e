/*
 * Tests which item buttons the wardrobe panel builds and which category it opens on, then its
 * timed displays and what it stores when a match starts. A case edits the level's records and the
 * settings before it calls startMatch, so that the match begins with them in place. After that it
 * drives the panel through its own operations, steps frames where a wait is involved, and compares
 * buttons, tabs and stored values.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/wardrobe/WardrobeFixture.h"

using namespace velmora;

namespace {


// Three unlocked records copied from the first authored one; the middle one carries the gate.
struct Gated {
  int reward = -1;  // finished matches it waits for (-1: no reward gate)
  bool pack1 = false, pack2 = false;
};
void shapeList(LevelsSO& level, Category c, Gated g) {
  std::vector<ItemRecord>& records = itemsOf(level, c);
  ASSERT_FALSE(records.empty());
  // A copy, because the assign below replaces the elements it came from. The three records then
  // differ only in the gate on the middle one, so a result of 0 and 2 points at that gate alone.
  auto first = records.front();
  first.locked = false;
  first.levelCompletionReward = false;
  first.dailyPack = {};
  records.assign(3, first);
  auto& gated = records[1];
  if (g.reward >= 0) {
    gated.levelCompletionReward = true;
    gated.levelsPlayedAmountForReward = g.reward;
  }
  gated.dailyPack = {g.pack1, g.pack2};
}

struct GateCase {
  const char* name;
  Category category;
  Gated gate;
  int finished;
  std::vector<std::string> keys;
  std::vector<int> expected;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class GateTest : public WardrobeFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, BuildsTheRecordsItsGateLetsThrough) {
  const GateCase& c = GetParam();
  shapeList(level, c.category, c.gate);
  settings.SetInt("levelsCompleted", c.finished);
  // The purchase counts although the stored value is 0: the presence of the key opens the gate.
  for (const std::string& key : c.keys) settings.SetInt(key, 0);
  startMatch();
  panel().openCategory(c.category);
  EXPECT_EQ(built(c.category), c.expected) << c.name;
  // A second opening in the same match builds nothing more.
  panel().openCategory(c.category);
  EXPECT_EQ(built(c.category), c.expected) << c.name;
}

// A reward of 10 keeps its item back at 9 finished matches and lets it through at 10. An item in
// both packs needs both keys, so the key of pack 1 alone still gives 0 and 2. Eyebrows, nose pins
// and blush have a lock on the whole category: the nose pins build nothing without their key, even
// at 30 finished matches. Bags and earrings build all three records although the middle one
// carries a gate.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(
        GateCase{"top reward waits", Category::Top, {10}, 9, {}, {0, 2}},
        GateCase{"top reward reached", Category::Top, {10}, 10, {}, {0, 1, 2}},
        GateCase{"bottom reward waits", Category::Bottom, {10}, 3, {}, {0, 2}},
        GateCase{"bracelet reward skips only itself", Category::Bracelet, {5}, 4, {}, {0, 2}},
        GateCase{"hair reward reached", Category::Hair, {5}, 5, {}, {0, 1, 2}},
        GateCase{"eye shadow reward waits", Category::EyeShadow, {1}, 0, {}, {0, 2}},
        GateCase{"dress pack 2 not bought", Category::Dress, {-1, false, true}, 0, {}, {0, 2}},
        GateCase{"dress pack 2 bought", Category::Dress, {-1, false, true}, 0, {"DailyPack2Bought"}, {0, 1, 2}},
        GateCase{"dress in both packs needs both", Category::Dress, {-1, true, true}, 0, {"DailyPack1Bought"}, {0, 2}},
        GateCase{"dress reward before its pack", Category::Dress, {10, true, false}, 9, {"DailyPack1Bought"}, {0, 2}},
        GateCase{"shoes pack 1 not bought", Category::Shoes, {-1, true, false}, 0, {}, {0, 2}},
        GateCase{"lipstick pack 1 bought", Category::Lipstick, {-1, true, false}, 0, {"DailyPack1Bought"}, {0, 1, 2}},
        GateCase{"necklace pack 2 not bought", Category::Necklace, {-1, false, true}, 0, {}, {0, 2}},
        GateCase{"eyebrows closed", Category::EyeBrows, {}, 0, {}, {}},
        GateCase{"eyebrows bought", Category::EyeBrows, {}, 0, {"EyebrowsCategoryUnlocked"}, {0, 1, 2}},
        GateCase{"nose pins closed", Category::NosePins, {}, 30, {}, {}},
        GateCase{"blush bought, reward waits", Category::Blush, {3}, 0, {"BlushCategoryUnlocked"}, {0, 2}},
        GateCase{"bags have no gate", Category::Purse, {10}, 0, {}, {0, 1, 2}},
        GateCase{"earrings have no gate", Category::Earrings, {10, true, true}, 0, {}, {0, 1, 2}}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in a case name, and these names hold
      // blanks and a comma.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

struct OpeningCase {
  const char* name;
  int tops, bottoms, finished;
  PlayerState expected;
  bool topsTab, bottomsTab;
  int marked;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class OpeningTest : public WardrobeFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, OpensOnTopsOrDresses) {
  const OpeningCase& c = GetParam();
  level.tops.resize(static_cast<size_t>(c.tops), level.tops.front());
  level.bottoms.resize(static_cast<size_t>(c.bottoms), level.bottoms.front());
  settings.SetInt("levelsCompleted", c.finished);
  startMatch();
  EXPECT_EQ(panel().playerState, c.expected) << c.name;
  auto tab = [&](int i) { return panel().categoryButtons[static_cast<size_t>(i)].get(); };
  EXPECT_EQ(tab(12)->gameObject()->activeSelf(), c.topsTab) << c.name;
  EXPECT_EQ(tab(13)->gameObject()->activeSelf(), c.bottomsTab) << c.name;
  // Of the sixteen tabs only the marked one, which belongs to the category on show, may refuse
  // clicks.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(tab(i)->interactable, i != c.marked) << c.name << " tab " << i;
  const Category opened = c.expected == PlayerState::Top ? Category::Top : Category::Dress;
  EXPECT_FALSE(panel().buttonsOf(opened).empty()) << c.name;
}

// Two tops open the dresses at 9 finished matches and the tops at 10, while three tops open at
// once with none finished. With no tops the dresses open even after 20 matches. Tab 14 is marked
// when dresses are shown and tab 12 when tops are.
INSTANTIATE_TEST_SUITE_P(Opening, OpeningTest,
                         ::testing::Values(OpeningCase{"two tops one bottom", 2, 1, 9, PlayerState::Dress, false, false, 14},
                                           OpeningCase{"two tops two bottoms", 2, 2, 0, PlayerState::Dress, false, true, 14},
                                           OpeningCase{"two tops at ten matches", 2, 1, 10, PlayerState::Top, true, true, 12},
                                           OpeningCase{"no tops", 0, 1, 20, PlayerState::Dress, true, true, 14},
                                           OpeningCase{"three tops", 3, 1, 0, PlayerState::Top, true, true, 12}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(WardrobeFixture, ShowingACategoryWaitsHalfASecondAndReadsTheStateThen) {
  startMatch();
  panel().openCategory(Category::Shoes);
  panel().CreateStateButtons();
  // An open operation right after the showing routine starts decides what is shown.
  panel().openCategory(Category::Purse);
  // At 60 frames a second, 25 frames are 0.42 s, short of the half second, and the 10 after them
  // make 0.58 s, just past it.
  frames(25);
  EXPECT_TRUE(panel().topButtonsInLevel.front()->activeSelf()) << "shown until the wait is over";
  frames(10);
  EXPECT_FALSE(panel().topButtonsInLevel.front()->activeSelf());
  EXPECT_FALSE(panel().shoesButtonsInLevel.front()->activeSelf());
  EXPECT_TRUE(panel().purseButtonsInLevel.front()->activeSelf());
}

TEST_F(WardrobeFixture, HalvesWriteLastOpenedAndSwitchingToDressUpClosesTheBuyPanel) {
  startMatch();
  EXPECT_EQ(settings.GetString("lastOpened"), "Makeup");
  panel().OnMakeUpClick();
  // The stored word is the opposite of the half now open: openHalf reports MakeUp while the
  // setting reads Dressup.
  EXPECT_EQ(settings.GetString("lastOpened"), "Dressup");
  EXPECT_EQ(panel().openHalf(), GameState::MakeUp);
  frames(40);
  ItemHandler* locked = handler(Category::Lipstick, 2);
  ASSERT_NE(locked, nullptr);
  locked->Switch();
  ASSERT_TRUE(locked->BuyPanel->activeSelf());
  panel().OnDressUpClick();
  EXPECT_FALSE(locked->BuyPanel->activeSelf());
  EXPECT_EQ(settings.GetString("lastOpened"), "Makeup");
}

TEST_F(WardrobeFixture, ComingSoonStaysUntilASecondAfterTheLatestCall) {
  startMatch();
  panel().showComingSoon();
  seconds(0.5);
  panel().showComingSoon();
  seconds(0.9);
  // This is 1.4 s after the first call but 0.9 s after the second, so the second call must have
  // restarted the wait. The next 0.2 s bring it to 1.1 s.
  EXPECT_TRUE(panel().comingSoon->activeSelf());
  seconds(0.2);
  EXPECT_FALSE(panel().comingSoon->activeSelf());
}

TEST_F(WardrobeFixture, SetUpZeroesThePointsAndSendsTheLevelStart) {
  // Points left over from an earlier match would count towards the new score, so the start has to
  // clear them.
  settings.SetInt("TopPoints", 25);
  startMatch();
  EXPECT_EQ(settings.GetInt("TopPoints", -1), 0);
  EXPECT_EQ(analytics.count("level_start", "v13_" + level.objectiveText), 1);
}

}  // namespace
