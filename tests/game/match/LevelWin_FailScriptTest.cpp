// The player's score: the plain sum of the eighteen points keys.
#include "match/LevelWin_FailScript.h"

#include <gtest/gtest.h>

#include "game/match/MatchFixture.h"

using namespace velmora;

namespace {

// The score object is used on its own, without a match scene. What goes in are the settings keys,
// and what comes out is totalScore.
class LevelWin_FailScriptTest : public GameFixture {
 protected:
  LevelWin_FailScript score;
};

TEST_F(LevelWin_FailScriptTest, SumsTheKeysAbsentCountingZero) {
  score.CalculatePlayerScore();
  EXPECT_EQ(score.totalScore, 0);
  settings.SetInt("TopPoints", 25);
  settings.SetInt("DressPoints", 50);  // a dress and a top both count
  settings.SetInt("BraceletPoints", 29);
  settings.SetString("HairPoints", "35");  // not an int: read as the default
  score.CalculatePlayerScore();
  // 25 + 50 + 29 = 104. The hair value is stored as text, so it adds 0; if it were converted the
  // total would be 139.
  EXPECT_EQ(score.totalScore, 104);
}

TEST_F(LevelWin_FailScriptTest, EveryCategoryWornScores604) {
  // Each value is stored under the key at the same index, and together they add up to 604. There
  // must be as many values as kPointsKeys has entries.
  const int points[18] = {50, 25, 25, 45, 45, 5, 28, 40, 30, 37, 31, 32, 39, 34, 38, 36, 35, 29};
  for (size_t i = 0; i < 18; ++i) settings.SetInt(std::string(LevelWin_FailScript::kPointsKeys[i]), points[i]);
  score.CalculatePlayerScore();
  EXPECT_EQ(score.totalScore, 604);
}

TEST_F(LevelWin_FailScriptTest, ClearingZeroesEveryKeySoTheNextMatchStartsFromNothing) {
  for (std::string_view k : LevelWin_FailScript::kPointsKeys) settings.SetInt(std::string(k), 45);
  score.ClearScoreKeys();
  for (std::string_view k : LevelWin_FailScript::kPointsKeys) {
    EXPECT_TRUE(settings.HasKey(std::string(k)));
    // Clearing writes 0 and does not delete the keys. The default of -1 tells the two apart, as an
    // absent key would read as -1 here.
    EXPECT_EQ(settings.GetInt(std::string(k), -1), 0) << k;
  }
  score.CalculatePlayerScore();
  EXPECT_EQ(score.totalScore, 0);
}

TEST_F(LevelWin_FailScriptTest, StoredValuesThatWouldOverflowSaturate) {
  // Two of these make 4294967294, which does not fit in 32 bits. The total must stop at INT32_MAX
  // instead of wrapping round to a negative score.
  settings.SetInt("TopPoints", INT32_MAX);
  settings.SetInt("DressPoints", INT32_MAX);
  score.CalculatePlayerScore();
  EXPECT_EQ(score.totalScore, INT32_MAX);
}

}  // namespace
