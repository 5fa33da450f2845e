/*
 * Checks how command lines become options, how bad ones are reported, and where the data folder
 * lies. Good lines go straight to parseArguments and the filled Options are compared field by
 * field. Bad lines, help and version go through runMain, so that the exit status and the two
 * output streams can be checked as well.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"

namespace {

// Splits on white space alone and knows no quotes, so a test value cannot contain a space. The
// program name is not part of the result.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(CommandLine, GoodLinesSetTheirOptions) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::parseArguments(words("--headless --scenario a.scn --data-dir /tmp/d --seed 42 --screenshots s "
                                        "--window 720x1280 --fullscreen --memory-mb 1024 --offline "
                                        "--clock 2026-02-03T04:05:06 --free-mode --exit-after-first-frame "
                                        "--frame-log f.log"),
                                  o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scenario, "a.scn");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenshots, "s");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.memoryMB, 1024);
  EXPECT_TRUE(o.offline);
  ASSERT_TRUE(o.clock);
  // The clock is given with a T between date and time but prints with a space.
  EXPECT_EQ(o.clock->toString(), "2026-02-03 04:05:06");
  EXPECT_TRUE(o.freeMode);
  EXPECT_TRUE(o.exitAfterFirstFrame);
  EXPECT_EQ(o.frameLog, "f.log");
  EXPECT_FALSE(o.realtime);

  // A fresh Options for each line keeps values from an earlier parse out of the checks.
  app::Options r;
  ASSERT_TRUE(app::parseArguments(words("--realtime --scenario a.scn"), r, error)) << error;
  EXPECT_TRUE(r.realtime);

  app::Options c;
  ASSERT_TRUE(app::parseArguments(words("--scenario a.scn --check-screens --screen-check-exempt e.txt"), c, error))
      << error;
  EXPECT_TRUE(c.checkScreens);
  EXPECT_EQ(c.screenCheckExempt, "e.txt");

  // A value may also be attached with an equals sign: --seed=7 gives 7. A plain switch refuses
  // that form, as --headless=yes shows below.
  app::Options d;
  ASSERT_TRUE(app::parseArguments({"--seed=7", "--demo"}, d, error)) << error;
  EXPECT_EQ(d.seed, 7u);
  EXPECT_TRUE(d.demo);
  EXPECT_FALSE(d.headless);
}

TEST(CommandLine, BadLinesExitWithStatusTwoNamingTheArgument) {
  struct Case {
    const char* line;
    const char* named;
  };
  // Each row pairs a line with the text its error must contain. In "--seed -3" the -3 is taken as
  // the seed's value and then refused, not read as another option. "0x960" has the right shape but
  // a width of zero.
  const Case cases[] = {
      {"--frobnicate", "'--frobnicate'"},
      {"--headless extra", "'extra'"},
      {"--seed", "--seed needs a value"},
      {"--seed -3", "'-3' for --seed"},
      {"--seed 12abc", "'12abc' for --seed"},
      {"--window 540", "'540' for --window"},
      {"--window 0x960", "'0x960' for --window"},
      {"--window axb", "'axb' for --window"},
      {"--memory-mb 0", "'0' for --memory-mb"},
      {"--memory-mb lots", "'lots' for --memory-mb"},
      {"--clock 2026-13-01T00:00:00", "'2026-13-01T00:00:00' for --clock"},
      {"--clock yesterday", "'yesterday' for --clock"},
      {"--data-dir", "--data-dir needs a value"},
      {"--headless=yes", "--headless takes no value"},
      {"--demo --scenario x.scn", "--demo and --scenario"},
      {"--realtime", "--realtime needs --scenario"},
      {"--realtime --headless --scenario x.scn", "--realtime and --headless"},
      {"--frame-log", "--frame-log needs a value"},
      {"--check-screens", "--check-screens needs --scenario or --demo"},
      {"--demo --screen-check-exempt e.txt", "--screen-check-exempt needs --check-screens"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    int status = app::runMain(words(c.line), out, err);
    EXPECT_EQ(status, 2) << c.line;
    std::string text = err.str();
    // Without a newline, find gives npos and substr keeps the whole text.
    std::string first = text.substr(0, text.find('\n'));
    EXPECT_NE(first.find(c.named), std::string::npos) << c.line << " gave: " << first;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind("velmora: ", 0), 0u) << first;
    EXPECT_NE(text.find("usage: velmora"), std::string::npos) << c.line;
    // Errors and usage belong on the error stream; standard output has to stay empty.
    EXPECT_TRUE(out.str().empty()) << c.line;
  }
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
  std::ostringstream out, err;
  EXPECT_EQ(app::runMain({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("--scenario FILE"), std::string::npos);
  std::ostringstream vout, verr;
  EXPECT_EQ(app::runMain({"--version"}, vout, verr), 0);
  // The version is compared whole, so an extra word or a lost newline fails.
  EXPECT_EQ(vout.str(), std::string("velmora ") + VELMORA_VERSION + "\n");
}

// The order tested is an explicit folder, then XDG_DATA_HOME, then .local/share under HOME.
TEST(CommandLine, DataFolderFollowsTheUsualPlaces) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer getenv returned.
  std::string savedXdg = xdg ? xdg : "";
  EXPECT_EQ(app::dataFolder("/given"), "/given");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(app::dataFolder(""), "/xdg/velmora");
  unsetenv("XDG_DATA_HOME");
  // HOME gets a stand-by value if it is unset, since building a std::string from a null pointer
  // below would be undefined.
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
  EXPECT_EQ(app::dataFolder(""), std::string(std::getenv("HOME")) + "/.local/share/velmora");
  // If the variable was unset at the start, the unsetenv above has already restored that state.
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
