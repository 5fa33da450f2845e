/*
 * Runs the application's entry point in-process with scenario scripts and judges it by exit
 * status, the two output streams and the files left behind. Most cases go through a fixture that
 * writes the script into a temporary folder and runs it headless; the two window cases call
 * runMain themselves and read the frame log afterwards. Status 0 means that the script passed, 1
 * that a line of it failed, and 2 that the scenario file could not be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConsoleFixture.h"
#include "app/App.h"

namespace app_test {
namespace {

// Trailing newlines are dropped first, otherwise the search for the last newline would find the
// final one and return an empty string. Text with no newline left is returned whole.
std::string lastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  auto nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

class ScenarioRun : public ::testing::Test {
 protected:
  // Writes the script to run.scn, replacing an earlier one, and returns the exit status. The extra
  // arguments follow the fixed ones. Both streams are emptied first, so a test that calls this
  // twice sees only the output of the latest run.
  int runScript(const std::string& script, std::vector<std::string> extra = {}) {
    const std::string file = (dir.path() / "run.scn").string();
    std::ofstream(file) << script;
    std::vector<std::string> args{"--headless", "--scenario", file};
    args.insert(args.end(), extra.begin(), extra.end());
    out.str("");
    err.str("");
    return app::runMain(args, out, err);
  }
  TempDir dir;
  std::ostringstream out, err;
};

TEST_F(ScenarioRun, ASmallScenarioAgainstTheEmptyBuildPassesAndReportsLast) {
  const std::string data = (dir.path() / "data").string();
  // The preference is checked before and after the restart to show that it survives one. The data
  // folder is given explicitly so that its contents can be inspected once the run is over.
  int status = runScript(
      "# the empty build\n"
      "set pref.int runs 1\n"
      "boot\n"
      "scene Empty\n"
      "expect scene == Empty\n"
      "frames 2\n"
      "wait 0.5\n"
      "expect pref.int:runs == 1\n"
      "restart 60\n"
      "expect pref.int:runs == 1\n"
      "screenshot empty.png\n",
      {"--data-dir", data, "--screenshots", (dir.path() / "shots").string(), "--seed", "3"});
  EXPECT_EQ(status, 0) << out.str() << err.str();
  // Each of the ten commands counts as a pass, the expects and the others alike; the comment line
  // is not counted.
  EXPECT_EQ(lastLine(out.str()), "10 passed, 0 failed");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "empty.png"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "settings.db"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "velmora.log"));
}

/// The frames of a frame log: interval (ms) and whether each was drawn.
std::vector<std::pair<double, std::string>> frameLog(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  std::vector<std::pair<double, std::string>> frames;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    double time = 0, interval = 0, cpu = 0;
    std::string state;
    // A row whose first four fields don't parse is left out; the columns after the state are
    // ignored.
    if (fields >> time >> interval >> cpu >> state) frames.emplace_back(interval, state);
  }
  return frames;
}

TEST_F(ScenarioRun, WithoutHeadlessEveryFrameIsDrawnInTheWindowOnTheVirtualClock) {
  const auto file = dir.path() / "window.scn", log = dir.path() / "frames.log";
  std::ofstream(file) << "boot\nscene Empty\nframes 5\nwait 0.5\nexpect timescale == 1\n";
  int status = app::runMain({"--scenario", file.string(), "--frame-log", log.string(), "--data-dir",
                             (dir.path() / "data").string()},
                            out, err);
  ASSERT_EQ(status, 0) << out.str() << err.str();
  // The lower bound of 35 is made up of 5 frames from "frames 5" and 30 from "wait 0.5", which is
  // 60 frames to a virtual second.
  auto frames = frameLog(log);
  // Every frame the script ran went through the window; the scene's first one drew.
  EXPECT_GE(frames.size(), 35u);
  EXPECT_NE(std::find_if(frames.begin(), frames.end(), [](auto& f) { return f.second == "drawn"; }), frames.end());
}

TEST_F(ScenarioRun, RealtimeRunsTheWindowOnTheRealClock) {
  const auto file = dir.path() / "realtime.scn", log = dir.path() / "frames.log";
  std::ofstream(file) << "boot\nscene Empty\nwait 0.5\n";
  // Taken before runMain, so startup is included in the measured time; that is harmless because
  // only a lower bound is checked.
  const auto start = std::chrono::steady_clock::now();
  int status = app::runMain({"--realtime", "--scenario", file.string(), "--frame-log", log.string(), "--data-dir",
                             (dir.path() / "data").string()},
                            out, err);
  ASSERT_EQ(status, 0) << out.str() << err.str();
  // A wait of half a second takes at least that long in wall time.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  auto frames = frameLog(log);
  ASSERT_GT(frames.size(), 5u);
  // The logged intervals must add up to roughly the half second waited. The bound of 450 ms leaves
  // 50 ms of slack below 500.
  double total = 0;
  for (auto& f : frames) total += f.first;
  EXPECT_GE(total, 450.0);
}

TEST_F(ScenarioRun, AFailingLineFailsTheRunAndTheSummaryStillComesLast) {
  int status = runScript("scene Empty\nbogus 1 2\nexpect scene == Menu\nexpect scene == Empty\n");
  EXPECT_EQ(status, 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("line 2: bogus: unknown command"), std::string::npos) << text;
  EXPECT_NE(text.find("line 3: expect scene: expected == Menu, got Empty"), std::string::npos) << text;
  EXPECT_EQ(lastLine(text), "2 passed, 2 failed");
  // Without --data-dir the run used a temporary folder, and kept it for a look at the failure.
  EXPECT_NE(err.str().find("scenario: data folder kept at "), std::string::npos) << err.str();
  // The path is what follows the first " at " up to the end of that line; the 4 skips the marker
  // itself.
  auto kept = err.str().substr(err.str().find(" at ") + 4);
  kept = kept.substr(0, kept.find('\n'));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(kept) / "velmora.log")) << kept;
  // The kept folder lies outside the fixture's own temporary folder handling, so the test removes
  // it itself.
  std::filesystem::remove_all(kept);
}

// Returns the whole file, or an empty string if it can't be opened, so a search in a missing log
// finds nothing and the expectation fails.
std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ScenarioRun, AdvertEventsGoToTheLogFileAndReachStderrOnlyWithDebug) {
  const std::string event = "HandleRewardBasedVideoLoaded event received";
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "--debug" : "default");
    // Each pass has its own data folder, so the log searched in the second pass can't hold the
    // event from the first.
    const std::string data = (dir.path() / (debug ? "debug" : "plain")).string();
    std::vector<std::string> extra{"--data-dir", data};
    if (debug) extra.push_back("--debug");
    // The ad manager sets up its rewarded tiers half a second into the splash.
    int status = runScript("boot\nwait 2\nexpect ads.loads:rewarded:high == 1\n", extra);
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_EQ(out.str().find(event), std::string::npos) << out.str();
    // Compares two booleans, so it checks both directions: the event must be on stderr with
    // --debug and must be absent without it.
    EXPECT_EQ(err.str().find(event) != std::string::npos, debug) << err.str();
    EXPECT_NE(fileText(std::filesystem::path(data) / "velmora.log").find("debug: " + event), std::string::npos);
  }
}

TEST_F(ScenarioRun, AScenarioFileThatCannotBeReadIsABadArgument) {
  const auto folder = dir.path() / "folder.scn";
  std::filesystem::create_directories(folder);
  const auto locked = dir.path() / "locked.scn";
  std::ofstream(locked) << "boot\n";
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Tries the file after all permissions are removed; if it still opens, the user bypasses
  // permission checks and the locked case can't be tested.
  const bool rootReadsAnything = static_cast<bool>(std::ifstream(locked));
  const struct {
    std::filesystem::path file;
    const char* reason;
  } cases[] = {
      {dir.path() / "none.scn", "No such file or directory"},
      {folder, "it is a folder"},
      {locked, "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    if (c.file == locked && rootReadsAnything) continue;  // permissions do not stop the superuser
    // Fresh streams for each case keep one case's error text from satisfying the next one's
    // search.
    std::ostringstream o, e;
    EXPECT_EQ(app::runMain({"--headless", "--scenario", c.file.string()}, o, e), 2);
    EXPECT_NE(e.str().find("cannot read the scenario file '" + c.file.string() + "': " + c.reason), std::string::npos)
        << e.str();
    EXPECT_EQ(o.str(), "") << "nothing ran, so no summary";
  }
}

}  // namespace
}  // namespace app_test
