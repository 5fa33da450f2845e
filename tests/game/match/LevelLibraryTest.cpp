// The run's levels: refused files keep their positions; missing pictures are named and kept out
// of the opponent's pools.
#include "catalog/LevelLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/support/LogCapture.h"

using namespace velmora;

namespace {

namespace fs = std::filesystem;

// Each test works on its own copy of three authored levels, so it can damage a file without
// touching the assets. The process id in the folder name keeps test processes running at the same
// time apart.
class LevelLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("velmora-levels-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path real = fs::path(VELMORA_ASSET_DIR) / "levels";
    for (const char* f : {"00_beach.json", "01_indianGlam.json", "02_cruiseDinner.json"})
      fs::copy_file(real / f, dir / f, fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
  fs::path dir;
};

TEST_F(LevelLibraryTest, ARefusedLevelKeepsItsSlotAndIsNeverPlayed) {
  write("01_indianGlam.json", "{ \"LevelNumber\": 2, ");  // cut short
  LogCapture log;
  LevelLibrary library;
  library.loadFolder(dir.string());
  ASSERT_EQ(library.levels().size(), 3u);
  EXPECT_TRUE(library.playable(0));
  EXPECT_FALSE(library.playable(1));
  EXPECT_TRUE(library.playable(2));
  // Index 2 still finds the third file, so an index means the same level whether or not the one
  // before it was refused.
  EXPECT_EQ(library.levels()[2].objectiveText, "Cruise Dinner");
  EXPECT_GE(log.countContaining("01_indianGlam.json"), 1);
  EXPECT_EQ(library.playableOr0(2), 2);
  EXPECT_EQ(library.playableOr0(1), 0);
  EXPECT_EQ(library.playableOr0(7), 0);
  // Two of the three calls above fell back: index 1, which was refused, and index 7, which is past
  // the end. The call for 2 logs no such line.
  EXPECT_EQ(log.countContaining("starts on level 0"), 2);
}

TEST_F(LevelLibraryTest, AMissingPictureIsNamedAndLeftOutOfThePools) {
  std::ifstream in(dir / "00_beach.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first dress of the level, which the opponent's dress pool lists too, loses its file.
  const std::string from = "items/dress/o_beach_0", to = "items/dress/gone";
  // The search resumes after the text just written, and the loop renames each occurrence, so the
  // dress record and the opponent's pool both name the missing picture.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  write("00_beach.json", text);
  LogCapture log;
  LevelLibrary library;
  library.loadFolder(dir.string());
  ASSERT_TRUE(library.playable(0));
  EXPECT_TRUE(library.spriteMissing(to));
  EXPECT_GE(log.countContaining("fullDress[0].dressItem: no sprite 'items/dress/gone'"), 1);
  const LevelsSO& beach = library.levels()[0];
  EXPECT_EQ(beach.fullDress[0].item, to);  // the record keeps its place
  for (const std::string& id : beach.AiItemsassign.dress) EXPECT_NE(id, to);
  // Without this check, an emptied pool would let the loop above pass with nothing compared.
  EXPECT_FALSE(beach.AiItemsassign.dress.empty());
}

}  // namespace
