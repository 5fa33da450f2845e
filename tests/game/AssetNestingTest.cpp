// Every loader of authored JSON refuses a hostile file with a clear message instead of crashing:
// far too deep nesting, and values too large to print whole in a fault message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "ads/AdIds.h"
#include "audio/SoundLibrary.h"
#include "catalog/LevelLoader.h"
#include "engine/anim/AnimationController.h"
#include "engine/support/LogCapture.h"
#include "platform/HouseAdConfig.h"
#include "platform/Log.h"

namespace {

// The brackets balance, so a depth of 3 gives "[[[]]]", which is well-formed JSON; a loader that
// refuses the text is not tripping over a missing bracket.
std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What a loader reported for a text: its fault messages, joined.
using Loader = std::function<std::string(const std::string& text)>;

std::string adIds(const std::string& text) {
  std::string err;
  EXPECT_FALSE(velmora::parseAdIds(text, "Ad_Ids.json", err).has_value());
  return err;
}

std::string level(const std::string& text) {
  std::vector<std::string> errors;
  EXPECT_FALSE(velmora::LevelLoader::parse(text, "level.json", errors).has_value());
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

std::string animation(const std::string& text) {
  std::string err;
  EXPECT_EQ(engine::AnimationController::parse(text, "clip.json", err), nullptr);
  return err;
}

// parseSoundManifest hands back no error text: a refusal shows as an empty manifest plus log
// lines, so the log is captured before the call.
std::string sounds(const std::string& text) {
  LogCapture log;
  EXPECT_TRUE(velmora::parseSoundManifest(text, "sounds.json").empty());
  std::string all;
  for (const auto& l : log.lines) all += l + "\n";
  return all;
}

std::string house(const std::string& text) {
  std::random_device rd;
  const auto path = std::filesystem::temp_directory_path() / ("house-" + std::to_string(rd()) + ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // load opens the same path.
  std::ofstream(path, std::ios::binary) << text;
  std::string all;
  platform::setLogSink([&](const std::string& line) { all += line + "\n"; });
  const auto config = platform::HouseAdConfig::load(path.string());
  // The sink writes into a local string, so it has to be detached before this function returns.
  platform::setLogSink({});
  std::filesystem::remove(path);
  EXPECT_DOUBLE_EQ(config.loadDelaySeconds, platform::HouseAdConfig{}.loadDelaySeconds);
  return all;
}

const std::pair<const char*, Loader> kLoaders[] = {
    {"advert ids", adIds}, {"level", level}, {"animation", animation}, {"sound list", sounds}, {"house adverts", house},
};

}  // namespace

// The 200000 nested lists make a text of 400000 characters, so a report under 400 shows that the
// input is not echoed back. Each loader meets the lists twice: as the whole document and as the
// value of a key.
TEST(AssetNesting, DeeplyNestedListsAreRefusedByEveryLoader) {
  const std::string deep = nestedLists(200000);
  for (const auto& [name, load] : kLoaders) {
    SCOPED_TRACE(name);
    for (const std::string& text : {deep, "{\"AppId\": " + deep + "}"}) {
      const std::string report = load(text);
      EXPECT_NE(report.find("nested deeper than 64 levels"), std::string::npos) << report.substr(0, 300);
      EXPECT_LT(report.size(), 400u);
    }
  }
}

TEST(AssetNesting, AHugeWrongValueIsQuotedByAnExcerpt) {
  // 4 << 20 is 4194304 characters; the report has to stay under 2000, so it can repeat only a
  // small part of them.
  const std::string huge(4 << 20, 'x');
  const std::string report = adIds("{\"AppId\": 1, \"testIDs\": \"" + huge + "\"}");
  EXPECT_NE(report.find("testIDs: expected true or false, found text \"xxxx"), std::string::npos) << report.substr(0, 300);
  EXPECT_LT(report.size(), 2000u);
}
