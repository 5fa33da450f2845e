/*
 * Checks how level files and the ad unit file are turned from JSON into typed records, and how
 * faults in them are worded. Most tests take an authored document, change it in memory, hand it
 * back as text and compare the record or the exact message. Level functions append to a list of
 * errors, so one pass can report several faults, while the ad functions fill a single string.
 * Reading a level and checking its content are separate steps: the second runs on a record that
 * has already been read. Since whole messages are compared, rewording one in the loaders means
 * changing it here too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdIds.h"
#include "catalog/LevelLoader.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kAssets = VELMORA_ASSET_DIR;
// Must stay below kAssets: objects at namespace scope in one file are initialised in the order
// they are written, and this one reads the other.
const std::string kLevels = kAssets + "/levels";

// A fresh folder under the system temp dir, removed with the fixture.
class TempDir {
 public:
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable named string rather than
  // a temporary. The result is copied into path_ before that string goes away.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "velmora-levels-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code, a failed removal is reported here instead of thrown, since an exception
    // must not leave a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Returns the full path because the loader starts its messages with it, and tests build their
  // expected text from the same string.
  std::string write(const std::string& name, const std::string& text) const {
    const std::string file = (path_ / name).string();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // caller loads it.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// Parses the file afresh on each call, so a test can spoil its document without affecting another.
// A file that cannot be opened makes the parse throw, which fails the test.
json realLevel(const std::string& name = "00_beach.json") {
  std::ifstream in(kLevels + "/" + name);
  return json::parse(in);
}

// Puts one message on each line, for the text shown when an assertion fails.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(LevelLoader, ReadsTheTenAuthoredLevelsInThemeOrder) {
  std::vector<std::string> errors, files;
  const auto levels = LevelLoader::loadDirectory(kLevels, errors, &files);
  // These two are assertions because the loop indexes the list of ten objectives by level. A
  // longer result would read past its end.
  ASSERT_TRUE(errors.empty()) << joined(errors);
  ASSERT_EQ(levels.size(), 10u);

  const char* objectives[] = {"Beach",     "Indian Glam",   "Cruise Dinner",  "Western Wedding", "Night Glam",
                              "City Tour", "Birthday Bash", "Music Festival", "Summer Picnic",   "Indian Wedding"};
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string theme(themeFileName(static_cast<Themes>(i)));
    // The index ties file name, theme and background together: 2 gives 02_cruiseDinner.json and
    // scenes/bg_cruiseDinner. The fixed leading zero suits indexes 0 to 9 and no more.
    EXPECT_EQ(fs::path(files[i]).filename().string(), "0" + std::to_string(i) + "_" + theme + ".json");
    EXPECT_EQ(levels[i].objectiveText, objectives[i]);
    EXPECT_EQ(levels[i].levelBackground, "scenes/bg_" + theme);
    // LevelNumber counts from one while the list counts from zero, so the first level carries 1.
    EXPECT_EQ(levels[i].LevelNumber, static_cast<int32_t>(i + 1));
    std::vector<std::string> faults;
    // Loading without errors does not cover this check, which looks for things such as empty
    // opponent pools and repeated items.
    LevelLoader::checkContent(levels[i], files[i], faults);
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
}

// The changed values differ from what neighbouring fields hold, so a value read into the wrong
// member shows up. Item and icon of the same record are left as authored and must come through
// untouched.
TEST(LevelLoader, ReadsRecordFieldsIntoTheirPlaces) {
  json doc = realLevel();
  doc["lipStick"][1]["texture"] = "items/lipstick/07";
  doc["lipStick"][1]["priceInCoins"] = 275;
  doc["lipStick"][1]["dailyPack"] = {{"Pack1", false}, {"Pack2", true}};
  doc["eyeShadow"][0]["texture"] = "";
  doc["AiItemsassign"]["hats"] = {"", "items/headAccessory/02"};
  doc["categoriesToLock"]["eyebrowsCategoryLocked"] = false;
  std::vector<std::string> errors;
  const auto level = LevelLoader::parse(doc.dump(), "fixture", errors);
  ASSERT_TRUE(level) << joined(errors);
  const ItemRecord& lip = level->lipStick[1];
  EXPECT_EQ(lip.item, "items/lipstick/01");
  EXPECT_EQ(lip.icon, "icons/lipstick/01");
  EXPECT_EQ(lip.texture, "items/lipstick/07");
  EXPECT_EQ(lip.priceInCoins, 275);
  EXPECT_FALSE(lip.dailyPack.Pack1);
  EXPECT_TRUE(lip.dailyPack.Pack2);
  EXPECT_EQ(level->eyeShadow[0].texture, "");  // the texture may be left empty
  // The empty entry is kept, so the entries after it do not move up.
  EXPECT_EQ(level->AiItemsassign.hats, (std::vector<std::string>{"", "items/headAccessory/02"}));
  EXPECT_TRUE(level->categoriesToLock.blushCategoryLocked);
  EXPECT_FALSE(level->categoriesToLock.eyebrowsCategoryLocked);
}

TEST(LevelLoader, LevelWithoutTopsStillLoads) {
  json doc = realLevel();
  // The key is still there with a list of the right type. Being empty is allowed, unlike a
  // required field that is missing.
  doc["tops"] = json::array();
  std::vector<std::string> errors;
  const auto level = LevelLoader::parse(doc.dump(), "fixture", errors);
  ASSERT_TRUE(level) << joined(errors);
  EXPECT_TRUE(level->tops.empty());
}

// One way to break a good document. The edit is applied to a fresh copy, and the label identifies
// the case when a check fails. The level and ad tests share this type.
struct FaultCase {
  const char* what;
  std::function<void(json&)> spoil;
  std::string expected;  // the whole message after "<file>: "
};

// Each case breaks one thing, so exactly one message is expected, with the path to the field in
// it: the price of the fourth dress is fullDress[3].priceInCoins. The integer case uses 3000000000
// because the largest signed 32-bit value is 2147483647.
TEST(LevelLoader, RefusesAFaultyLevelNamingFileFieldAndReason) {
  const std::vector<FaultCase> cases = {
      {"text for a number", [](json& d) { d["fullDress"][3]["priceInCoins"] = "cheap"; },
       "fullDress[3].priceInCoins: expected a 32-bit integer, found text \"cheap\""},
      {"fraction for a number", [](json& d) { d["shoes"][0]["itemPoints"] = 1.5; },
       "shoes[0].itemPoints: expected a 32-bit integer, found number 1.5"},
      {"number past 32 bits", [](json& d) { d["purse"][2]["adCount"] = 3000000000LL; },
       "purse[2].adCount: expected a 32-bit integer, found number 3000000000 (out of range)"},
      {"negative price", [](json& d) { d["hair"][4]["priceInCoins"] = -5; },
       "hair[4].priceInCoins: must not be negative, found -5"},
      {"number for a flag", [](json& d) { d["tops"][0]["locked"] = 1; },
       "tops[0].locked: expected true or false, found number 1"},
      {"nested record field", [](json& d) { d["neckLace"][5]["dailyPack"]["Pack2"] = "yes"; },
       "neckLace[5].dailyPack.Pack2: expected true or false, found text \"yes\""},
      {"missing field", [](json& d) { d["eyelashes"][2].erase("texture"); },
       "eyelashes[2].texture: missing required field"},
      {"missing level field", [](json& d) { d.erase("objectiveText"); }, "objectiveText: missing required field"},
      {"misspelt field", [](json& d) { d["categoriesToLock"]["blushLocked"] = true; },
       "categoriesToLock.blushLocked: unknown field"},
      {"empty background", [](json& d) { d["levelBackground"] = ""; },
       "levelBackground: must name a sprite, found empty text"},
      {"sprite id leaving the art folder", [](json& d) { d["earrings"][1]["earringsItem"] = "items/../../secret"; },
       "earrings[1].earringsItem: text \"items/../../secret\" is not a sprite id (folders and a name of letters, "
       "digits, '_' or '-', joined by '/')"},
      {"sprite id with an extension", [](json& d) { d["lens"][0]["lensIcon"] = "icons/lens/00.svg"; },
       "lens[0].lensIcon: text \"icons/lens/00.svg\" is not a sprite id (folders and a name of letters, digits, "
       "'_' or '-', joined by '/')"},
      {"object for a list", [](json& d) { d["bracelets"] = json::object(); },
       "bracelets: expected a list of records, found an object"},
      {"list entry not a record", [](json& d) { d["scarves"][0] = "items/scarf/00"; },
       "scarves[0]: expected an object, found text \"items/scarf/00\""},
      {"pool not a list", [](json& d) { d["AiItemsassign"]["dress"] = "items/dress/00"; },
       "AiItemsassign.dress: expected a list of sprite ids, found text \"items/dress/00\""},
      {"pool entry not a sprite", [](json& d) { d["AiItemsassign"]["top"][0] = 5; },
       "AiItemsassign.top[0]: expected a sprite id, found number 5"},
      {"missing pool", [](json& d) { d["AiItemsassign"].erase("scarves"); },
       "AiItemsassign.scarves: missing required field"},
      {"document not an object", [](json& d) { d = json::array({1, 2}); }, "expected an object, found a list"},
  };
  TempDir dir;
  for (const FaultCase& c : cases) {
    json doc = realLevel();
    c.spoil(doc);
    // Goes through a real file so that loadFile is covered too. Each round overwrites the same
    // level.json, which is why one folder serves the whole table.
    const std::string file = dir.write("level.json", doc.dump(2));
    std::vector<std::string> errors;
    EXPECT_FALSE(LevelLoader::loadFile(file, errors)) << c.what;
    // Stops the test here because the next line reads errors[0]. This also ends the loop, so later
    // cases do not run after a wrong count.
    ASSERT_EQ(errors.size(), 1u) << c.what << "\n" << joined(errors);
    EXPECT_EQ(errors[0], file + ": " + c.expected) << c.what;
  }
}

TEST(LevelLoader, ReportsEveryFaultOfAFileInOnePass) {
  json doc = realLevel();
  doc["tops"][1]["topsItem"] = 7;
  doc["lens"][3].erase("adCount");
  std::vector<std::string> errors;
  EXPECT_FALSE(LevelLoader::parse(doc.dump(), "two.json", errors));
  // The order comes from the loader and not from the text: this JSON type writes its keys sorted,
  // which puts lens before tops, yet the fault in tops is reported first.
  EXPECT_EQ(errors, (std::vector<std::string>{"two.json: tops[1].topsItem: expected a sprite id, found number 7",
                                              "two.json: lens[3].adCount: missing required field"}));
}

TEST(LevelLoader, UnreadableOrBrokenFilesAreRefused) {
  TempDir dir;
  std::vector<std::string> errors;
  EXPECT_FALSE(LevelLoader::loadFile(dir.str() + "/missing.json", errors));
  ASSERT_EQ(errors.size(), 1u);
  // The reason in brackets is the usual Unix wording for a file that does not exist.
  EXPECT_EQ(errors[0], dir.str() + "/missing.json: cannot be read (No such file or directory)");

  std::string text = realLevel().dump(2);
  text.resize(text.size() / 2);  // a file cut short
  const std::string cut = dir.write("cut.json", text);
  errors.clear();
  EXPECT_FALSE(LevelLoader::loadFile(cut, errors));
  ASSERT_EQ(errors.size(), 1u);
  // Finding the prefix at position 0 means the message starts with it. The line and column that
  // follow depend on where the cut falls, so they are left open.
  EXPECT_EQ(errors[0].rfind(cut + ": not valid JSON: parse error at line ", 0), 0u) << errors[0];
}

TEST(LevelLoader, FolderLoadKeepsFileNameOrderAndLeavesOutRefusedLevels) {
  TempDir dir;
  json first = realLevel("00_beach.json"), second = realLevel("01_indianGlam.json");
  // Written before a_first.json, so that a result in order of creation would fail the checks
  // below.
  dir.write("b_second.json", second.dump());
  dir.write("a_first.json", first.dump());
  // Changed only after a_first.json was written, so the fault reaches c_bad.json alone.
  first["objectiveText"] = 3;
  const std::string bad = dir.write("c_bad.json", first.dump());
  dir.write("notes.txt", "not a level");

  std::vector<std::string> errors, files;
  const auto levels = LevelLoader::loadDirectory(dir.str(), errors, &files);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].objectiveText, "Beach");
  EXPECT_EQ(levels[1].objectiveText, "Indian Glam");
  // The list of files runs parallel to the levels returned: entry 1 is the file that levels[1] was
  // read from.
  EXPECT_EQ(fs::path(files[1]).filename(), "b_second.json");
  // One error in total also shows that notes.txt was passed over without a complaint.
  EXPECT_EQ(errors, std::vector<std::string>{bad + ": objectiveText: expected text, found number 3"});

  errors.clear();
  EXPECT_TRUE(LevelLoader::loadDirectory(dir.str() + "/nowhere", errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/nowhere: cannot list the level folder"), std::string::npos) << errors[0];

  TempDir empty;
  errors.clear();
  // A folder without level files gives an empty list like a folder that cannot be listed, so the
  // message is what tells the two apart.
  EXPECT_TRUE(LevelLoader::loadDirectory(empty.str(), errors).empty());
  EXPECT_EQ(errors, std::vector<std::string>{empty.str() + ": no level files (*.json) in the level folder"});
}

TEST(LevelLoader, ContentCheckFindsEmptyPlanPoolsAndRepeatedItems) {
  std::vector<std::string> errors;
  // Not const, because the record itself is damaged below. The content check works on the record
  // and does not go back to the JSON.
  auto level = LevelLoader::parse(realLevel().dump(), "x.json", errors);
  ASSERT_TRUE(level) << joined(errors);
  level->AiItemsassign.nosepins.clear();
  level->AiItemsassign.earrings = {""};  // an empty entry is no picture
  level->AiItemsassign.hats.clear();     // no plan draws on hats
  level->AiItemsassign.lens.clear();     // nor on lenses
  // Makes the fourth purse repeat the second. The later entry is the one reported, and the message
  // points back to the earlier one.
  level->purse[3].item = level->purse[1].item;

  std::vector<std::string> faults;
  LevelLoader::checkContent(*level, "x.json", faults);
  // Five edits give three faults, since hats and lenses may be empty. Earrings come before
  // nosepins although they were edited second, so the order is that of the check.
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "x.json: AiItemsassign.earrings: the opponent's outfit plans draw from this pool, but it "
                        "holds no picture",
                        "x.json: AiItemsassign.nosepins: the opponent's outfit plans draw from this pool, but it "
                        "holds no picture",
                        "x.json: purse[3].purseItem: item \"" + level->purse[1].item + "\" is already listed at purse[1]",
                    }));
}

TEST(AdIds, ReadsTheAuthoredUnits) {
  // Starts with text in it to prove that a successful load clears the string.
  std::string err = "stale";
  const auto ids = loadAdIds(kAssets + "/ads/Ad_Ids.json", err);
  ASSERT_TRUE(ids) << err;
  EXPECT_TRUE(err.empty());
  const std::string units[] = {ids->BannerIdHigh,        ids->BannerIdMedium,        ids->BannerIdLow,
                               ids->interstitialIdHigh,  ids->interstitialIdMedium,  ids->interstitialIdLow,
                               ids->RewardedVideoIdHigh, ids->RewardedVideoIdMedium, ids->RewardedVideoIdLow,
                               ids->AppopenIdHigh,       ids->AppId};
  for (const auto& unit : units) EXPECT_FALSE(unit.empty());
  EXPECT_EQ(ids->BannerIdHigh, "house-banner-high");
  EXPECT_EQ(ids->RewardedVideoIdLow, "house-rewarded-low");
  EXPECT_EQ(ids->bannerPosition, Ad_Ids::SmallBanner::Bottom);
  EXPECT_FALSE(ids->testIDs);
}

// The field may be a name or a number. An unknown name is refused in the next test, while an
// unknown number is accepted here and stays as it is.
TEST(AdIds, BannerPositionByNameOrByValue) {
  json doc;
  {
    std::ifstream in(kAssets + "/ads/Ad_Ids.json");
    doc = json::parse(in);
  }
  std::string err;
  doc["bannerPosition"] = "TopRight";
  auto ids = parseAdIds(doc.dump(), "ads.json", err);
  ASSERT_TRUE(ids) << err;
  EXPECT_EQ(ids->bannerPosition, Ad_Ids::SmallBanner::TopRight);

  // A value outside the six positions is kept: it asks for no banner.
  doc["bannerPosition"] = 9;
  ids = parseAdIds(doc.dump(), "ads.json", err);
  ASSERT_TRUE(ids) << err;
  EXPECT_EQ(static_cast<int32_t>(ids->bannerPosition), 9);
  // With no enumerator for 9 the name is empty, so an empty name marks a value outside the enum.
  EXPECT_EQ(enumName(ids->bannerPosition), "");
}

TEST(AdIds, RefusesAFaultyAssetNamingFieldAndReason) {
  const std::vector<FaultCase> cases = {
      {"unknown position", [](json& d) { d["bannerPosition"] = "Middle"; },
       "bannerPosition: text \"Middle\" is not a banner position (TopLeft, TopRight, Top, BottomLeft, BottomRight "
       "or Bottom)"},
      {"position of another type", [](json& d) { d["bannerPosition"] = true; },
       "bannerPosition: expected a banner position name, found true"},
      {"missing unit", [](json& d) { d.erase("interstitialIdLow"); }, "interstitialIdLow: missing required field"},
      {"number for a unit", [](json& d) { d["AppopenIdHigh"] = 12; }, "AppopenIdHigh: expected text, found number 12"},
      {"flag of another type", [](json& d) { d["testIDs"] = "no"; }, "testIDs: expected true or false, found text \"no\""},
      {"misspelt unit", [](json& d) { d["BannerIDLow"] = "x"; }, "BannerIDLow: unknown field"},
  };
  for (const FaultCase& c : cases) {
    json doc;
    {
      std::ifstream in(kAssets + "/ads/Ad_Ids.json");
      doc = json::parse(in);
    }
    c.spoil(doc);
    std::string err;
    // The second argument is a label for messages. The text to parse comes from the first, so no
    // file of that name is opened here.
    EXPECT_FALSE(parseAdIds(doc.dump(), "assets/ads/Ad_Ids.json", err)) << c.what;
    EXPECT_EQ(err, "assets/ads/Ad_Ids.json: " + c.expected) << c.what;
  }
  std::string err;
  EXPECT_FALSE(loadAdIds("/nonexistent/Ad_Ids.json", err));
  EXPECT_EQ(err, "/nonexistent/Ad_Ids.json: cannot be read (No such file or directory)");
}

// Both directions have a plain answer for unknown input: a value without a name gives empty text,
// and a name without a value gives no result.
TEST(LevelEnums, NamesAsAuthoredAndNothingOutsideTheRange) {
  EXPECT_EQ(enumName(LevelsSO::AIState::fullDressWith6Makeup_Shoes_Bags), "fullDressWith6Makeup_Shoes_Bags");
  EXPECT_EQ(enumFromName<Themes>("Coachella_Music_Festival"), Themes::Coachella_Music_Festival);
  EXPECT_EQ(enumFromName<PlayerState>("Eyelashes"), PlayerState::Eyelashes);
  EXPECT_EQ(enumFromName<GameStatus>("ingame"), std::nullopt);  // names are exact
  EXPECT_EQ(enumName(static_cast<Scenes>(3)), "");
  EXPECT_EQ(enumName(static_cast<LevelsSO::AIState>(-1)), "");
  // File names and background ids are built from this form, which differs from the enumerator's
  // own name. Changing it would also break the test of the ten authored levels.
  EXPECT_EQ(themeFileName(Themes::Coachella_Music_Festival), "musicFestival");
}

}  // namespace
}  // namespace velmora
