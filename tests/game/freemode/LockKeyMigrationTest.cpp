// Lock keys written under the first level numbers ("1" ... "12") are carried to the two-digit ones
// once; a key two levels could have written leaves both items free.
#include "freemode/LockKeyMigration.h"

#include <gtest/gtest.h>

#include "freemode/dressDetails.h"
#include "game/support/GameFixture.h"

namespace velmora::freemode {
namespace {

class LockKeyMigrationTest : public GameFixture {
 protected:
  // The shipped item counts matter: level 1's item 101 does not exist, so "dressLocked1011" is
  // only ever level 11's item 10.
  void migrate() {
    LockKeyMigration::run({{"01", 32}, {"02", 30}, {"05", 20}, {"11", 26}, {"12", 24}});
  }
};

TEST_F(LockKeyMigrationTest, AStoreFilledTheOldWayReadsTheNewWay) {
  // As the old build wrote them: item number then the level number, no separator.
  settings.SetInt("dressLocked281", 1);   // level 1, item 28
  settings.SetInt("dressLocked301", 0);   // level 1, item 30, unlocked by two adverts
  settings.SetInt("dressReward301", 2);
  settings.SetInt("dressLocked101", 1);   // level 1, item 10: spelled like level 1's item 1 now
  settings.SetInt("dressLocked11", 0);    // level 1, item 1
  settings.SetInt("dressLocked05", 1);    // level 5, item 0
  settings.SetInt("dressLocked1011", 1);  // level 11, item 10: the same spelling afterwards
  settings.SetInt("dressReward1011", 1);
  settings.SetInt("dressLocked111", 1);   // level 1's item 11 or level 11's item 1
  settings.SetInt("dressLocked212", 0);   // level 2's item 21 or level 12's item 2
  settings.SetInt("dressReward212", 1);
  settings.SetInt("PlayerName", 3);       // not a lock key: left alone
  migrate();

  struct Expect { int item; const char* level; int locked; int reward; };
  const Expect expected[] = {
      {28, "01", 1, -1}, {30, "01", 0, 2}, {10, "01", 1, -1}, {1, "01", 0, -1}, {0, "05", 1, -1},
      {10, "11", 1, 1},
      // Shared keys: whatever either item was, both are free now, and both keep the adverts.
      {11, "01", 0, -1}, {1, "11", 0, -1}, {21, "02", 0, 1}, {2, "12", 0, 1},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(std::string("level ") + e.level + " item " + std::to_string(e.item));
    EXPECT_TRUE(dressDetails::dressLocked(e.item, e.level));
    EXPECT_EQ(dressDetails::getDressLocked(e.item, e.level), e.locked);
    EXPECT_EQ(AdRewards::dressReward(e.item, e.level), e.reward >= 0);
    if (e.reward >= 0) {
      EXPECT_EQ(AdRewards::getDressReward(e.item, e.level), e.reward);
    }
  }
  // The old spellings are gone unless a new key is spelled the same.
  for (const char* gone : {"dressLocked281", "dressLocked301", "dressReward301", "dressLocked11", "dressLocked05"})
    EXPECT_FALSE(settings.HasKey(gone)) << gone;
  EXPECT_EQ(settings.GetInt("PlayerName"), 3);
  // Items never stored stay absent, to be laid out when their level is first prepared.
  EXPECT_FALSE(dressDetails::dressLocked(5, "02"));
  EXPECT_EQ(settings.GetInt(LockKeyMigration::doneKey), 1);
}

TEST_F(LockKeyMigrationTest, RunsOnceSoNewKeysAreNeverReadTheOldWay) {
  settings.SetInt("dressLocked281", 1);
  migrate();
  // "dressLocked2801" is level 1's item 28; a second run must not take it for item 280 of level 1.
  settings.SetInt("dressLocked111", 1);  // level 11's item 1, written the new way
  migrate();
  EXPECT_EQ(dressDetails::getDressLocked(28, "01"), 1);
  EXPECT_EQ(dressDetails::getDressLocked(1, "11"), 1);
  EXPECT_FALSE(settings.HasKey("dressLocked11101"));
}

TEST_F(LockKeyMigrationTest, AFreshStoreOnlyRecordsTheCarryOver) {
  migrate();
  EXPECT_EQ(settings.GetInt(LockKeyMigration::doneKey), 1);
  EXPECT_FALSE(dressDetails::dressLocked(0, "01"));
}

TEST(LockKeyMigrationSuffix, OnlyTwoDigitNumbersAreLevelSuffixes) {
  struct Case { const char* text; bool ok; };
  for (Case c : {Case{"01", true}, Case{"12", true}, Case{"20", true}, Case{"99", true}, Case{"1", false},
                 Case{"00", false}, Case{"001", false}, Case{"", false}, Case{"c1", false}, Case{"1 ", false},
                 Case{"-1", false}})
    EXPECT_EQ(LockKeyMigration::isLevelSuffix(c.text), c.ok) << '"' << c.text << '"';
}

}  // namespace
}  // namespace velmora::freemode
