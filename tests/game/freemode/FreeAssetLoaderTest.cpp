// The free mode's strict asset loader: every shipped file loads; a faulty one is refused with
// messages naming the file, the field and the reason.
#include "freemode/FreeAssetLoader.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "freemode/ChaptersModel.h"
#include "freemode/LevelsModel.h"
#include "game/support/GameFixture.h"

namespace velmora::freemode {
namespace {

// Loads level and chapter files through FreeAssetLoader and checks both the result and the wording
// of the messages. The shipped assets are listed by files() and must load; hand-made levels go
// through write(), which returns the path that the loader reads and the messages must name. A load
// fills a model and puts its complaints in the caller's list, which joined() turns into one
// searchable text. A caller can also pass a set of level numbers already taken, and that set is
// what links one load to the next.
class FreeAssetLoaderTest : public GameFixture {
 protected:
  std::string write(const std::string& text) {
    // Every call reuses this one file, so a text has to be loaded before the next one is written.
    const std::string path = (std::filesystem::temp_directory_path() / "velmora_free_level.json").string();
    // The stream is a temporary: it closes at the end of this statement, so the text is in the
    // file before the path is handed back.
    std::ofstream(path) << text;
    return path;
  }
  static std::string joined(const std::vector<std::string>& errors) {
    std::string all;
    for (auto& e : errors) all += e + "\n";
    return all;
  }
};

TEST_F(FreeAssetLoaderTest, EveryShippedLevelAndChapterLoads) {
  const auto levelFiles = FreeAssetLoader::files("levels");
  const auto chapterFiles = FreeAssetLoader::files("chapters");
  // One level and one chapter for each of the grid's twenty buttons.
  EXPECT_EQ(levelFiles.size(), 20u);
  EXPECT_EQ(chapterFiles.size(), 20u);
  std::set<std::string> suffixes;
  // The flags are gathered over the whole set, since no single level has to show both kinds of
  // lock and an empty list.
  bool oneAdvert = false, twoAdverts = false, emptyList = false;
  for (const auto& f : levelFiles) {
    LevelsModel m;
    std::vector<std::string> errors;
    EXPECT_TRUE(FreeAssetLoader::loadLevel(f, m, errors)) << joined(errors);
    suffixes.insert(m.levelNbr);
    // The two-advert tops are part of the locked ones: 3 locked with 1 of them at two adverts
    // leaves 2 that open after one, so a larger total proves a one-advert lock.
    oneAdvert = oneAdvert || m.shirtTopLocked > m.shirtTopLocked2Ads || m.shoeLocked > 0;
    twoAdverts = twoAdverts || m.shirtTopLocked2Ads > 0 || m.fullMidLocked2Ads > 0;
    emptyList = emptyList || m.shirtTop.empty() || m.pantsTop.empty();
  }
  // Each level keeps its lock keys apart, and the set covers both kinds of lock and an empty list.
  EXPECT_EQ(suffixes.size(), levelFiles.size());
  for (const auto& s : suffixes) EXPECT_EQ(s.size(), 2u) << s;
  EXPECT_TRUE(oneAdvert && twoAdverts && emptyList);
  for (const auto& f : chapterFiles) {
    ChaptersModel c;
    std::vector<std::string> errors;
    EXPECT_TRUE(FreeAssetLoader::loadChapter(f, c, errors)) << joined(errors);
    EXPECT_FALSE(c.necklaceSprite.empty());
  }
}

TEST_F(FreeAssetLoaderTest, FaultyLevelsAreRefusedNamingFileFieldAndReason) {
  // The text lacks shirtTop and the outer braces. Each case completes it, and the case that adds
  // nothing is refused for the missing list.
  const std::string good = R"("levelNbr": "05", "shoeSprite": [], "shoeIcons": [], "shoeLocked": 0,
    "bagsSprite": [], "bagsIcons": [], "bagsLocked": 0, "fullDressTop": [], "fullDressMid": [],
    "fullDressBottom": [], "pantsTop": [], "pantsMid": [], "pantsBottom": [],
    "fullTopLocked": 0, "fullMidLocked": 0, "fullBottomLocked": 0, "pantTopocked": 0, "pantMidLocked": 0,
    "pantBottomLocked": 0, "shirtTopLocked": 0, "fullTopLocked2Ads": 0, "fullMidLocked2Ads": 0,
    "fullBottomLocked2Ads": 0, "pantTopLocked2Ads": 0, "pantMidLocked2Ads": 0, "pantBottomLocked2Ads": 0,
    "shirtTopLocked2Ads": 0)";
  // An empty expected text means the level must load; otherwise it is a part of the message
  // wanted.
  struct Case { std::string extra; std::string expected; };
  // The long name has 300 letters, above the 255 bytes that common file systems allow in one name,
  // so the reason in brackets is the system's own.
  const Case cases[] = {
      {R"(, "shirtTop": [])", ""},
      {R"(, "shirtTop": ["items/top/00"], "shirtTopLocked": 2)", "shirtTopLocked: counts 2 items of a list of 1"},
      {R"(, "shirtTop": ["items/top/nope"])", "shirtTop[0]: names sprite 'items/top/nope'"},
      {R"(, "shirtTop": [], "shoeLocked": -1)", "shoeLocked: must not be negative"},
      {R"(, "shirtTop": ["items/)" + std::string(300, 'a') + R"("])", "not a usable picture path (File name too long)"},
      {R"(, "shirtTop": [], "colour": 1)", "colour"},
      {"", "shirtTop"},
      // Lock keys put the level number right after the item number: one fixed width keeps them apart.
      {R"(, "shirtTop": [], "levelNbr": "1")", "levelNbr: must be two digits"},
      {R"(, "shirtTop": [], "levelNbr": "001")", "levelNbr: must be two digits"},
      {R"(, "shirtTop": [], "levelNbr": "00")", "levelNbr: must be two digits"},
      {R"(, "shirtTop": [], "levelNbr": "1a")", "levelNbr: must be two digits"},
      {R"(, "shirtTop": [], "levelNbr": "")", "levelNbr: must be two digits"},
      {R"(, "shirtTop": [], "levelNbr": "20")", ""},
  };
  for (const Case& c : cases) {
    std::string text = "{" + good + c.extra + "}";
    // A count given in the extra text replaces the zero above it (the later key wins).
    LevelsModel m;
    std::vector<std::string> errors;
    const std::string path = write(text);
    const bool ok = FreeAssetLoader::loadLevel(path, m, errors);
    SCOPED_TRACE(c.extra);
    if (c.expected.empty()) {
      EXPECT_TRUE(ok) << joined(errors);
      continue;
    }
    EXPECT_FALSE(ok);
    const std::string all = joined(errors);
    EXPECT_NE(all.find(path), std::string::npos) << all;
    EXPECT_NE(all.find(c.expected), std::string::npos) << all;
  }
  std::vector<std::string> errors;
  LevelsModel m;
  // Text cut off after the colon is not valid JSON, so there is no field to blame and the message
  // is checked for a line instead.
  EXPECT_FALSE(FreeAssetLoader::loadLevel(write("{ \"levelNbr\": "), m, errors));
  EXPECT_NE(joined(errors).find("line"), std::string::npos);
}

TEST_F(FreeAssetLoaderTest, ASecondLevelWithATakenNumberIsRefused) {
  const std::string level = R"({"levelNbr": "07", "shoeSprite": [], "shoeIcons": [], "shoeLocked": 0,
    "bagsSprite": [], "bagsIcons": [], "bagsLocked": 0, "fullDressTop": [], "fullDressMid": [],
    "fullDressBottom": [], "pantsTop": [], "pantsMid": [], "pantsBottom": [], "shirtTop": [],
    "fullTopLocked": 0, "fullMidLocked": 0, "fullBottomLocked": 0, "pantTopocked": 0, "pantMidLocked": 0,
    "pantBottomLocked": 0, "shirtTopLocked": 0, "fullTopLocked2Ads": 0, "fullMidLocked2Ads": 0,
    "fullBottomLocked2Ads": 0, "pantTopLocked2Ads": 0, "pantMidLocked2Ads": 0, "pantBottomLocked2Ads": 0,
    "shirtTopLocked2Ads": 0})";
  const std::string path = write(level);
  std::set<std::string> taken;
  std::vector<std::string> errors;
  LevelsModel first, second;
  // The set starts empty, so 07 is free here and this load enters it.
  EXPECT_TRUE(FreeAssetLoader::loadLevel(path, first, errors, taken)) << joined(errors);
  // The same file again: its content has not changed, only the set makes it fail.
  EXPECT_FALSE(FreeAssetLoader::loadLevel(path, second, errors, taken));
  EXPECT_NE(joined(errors).find(path + ": levelNbr: \"07\" is already the number of another level"), std::string::npos)
      << joined(errors);
  EXPECT_EQ(taken, std::set<std::string>{"07"});
}

}  // namespace
}  // namespace velmora::freemode
