// The screen check at a scenario's stops: a new unreadable text fails the stop's line, naming the
// screen, the text's path and the figure; the same fault is told once; listed paths are left out.
#include "app/ScreenWatch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ConsoleFixture.h"

namespace app_test {
namespace {

class ScreenWatchTest : public ConsoleFixture {
 protected:
  /// Boots the probe scene with its label dark grey on the black screen (about 1.6:1).
  void bootWithDimLabel() {
    ASSERT_TRUE(run("boot")) << out.str();
    ConsoleProbe* probe = ConsoleProbe::instance.get();
    ASSERT_NE(probe, nullptr);
    probe->label->color = engine::Color::rgba(60, 60, 60);
    console->setScreenWatch(&watch);
  }
  app::ScreenWatch watch;
};

TEST_F(ScreenWatchTest, AnUnreadableTextFailsTheStopOnceNamingScreenPathAndFigure) {
  bootWithDimLabel();
  const std::string first = runOne("wait 0.1");
  EXPECT_NE(first.find("line 1: wait: 1 text(s) a player cannot read: screen Probe (line 1): "
                       "Canvas/Label \"Hello big world\": contrast "),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("needs 3.0:1"), std::string::npos) << first;  // 48 px: large text
  // The same text with the same fault, stop after stop, is one finding.
  EXPECT_EQ(runOne("screenshot again.png"), "");
  // Lines that do not stop on a screen are not checked.
  console->setScreenWatch(nullptr);
  EXPECT_EQ(runOne("wait 0.1"), "");
}

TEST_F(ScreenWatchTest, AnExemptionCoversItsObjectAndWhatIsUnderItButNoSiblingOfALikeName) {
  watch.exempt("Canvas/Lab");
  bootWithDimLabel();
  EXPECT_NE(runOne("wait 0.1").find("Canvas/Label"), std::string::npos);

  app::ScreenWatch covered;
  covered.exempt("Canvas");
  console->setScreenWatch(&covered);
  EXPECT_EQ(runOne("wait 0.1"), "");
  EXPECT_EQ(covered.exempted(), 1);
}

TEST_F(ScreenWatchTest, TheExemptionsFileTakesOnePathALineAndNamesABadLine) {
  const auto file = dir.path() / "exempt.txt";
  std::ofstream(file) << "# screens reworked elsewhere\n\nCanvas/Label   # the probe's label\n";
  app::ScreenWatch fromFile;
  std::string error;
  ASSERT_TRUE(fromFile.loadExemptions(file.string(), error)) << error;
  ASSERT_TRUE(run("boot")) << out.str();
  ConsoleProbe::instance.get()->label->color = engine::Color::rgba(60, 60, 60);
  console->setScreenWatch(&fromFile);
  EXPECT_EQ(runOne("wait 0.1"), "");

  std::ofstream(file) << "Canvas/Label\nCanvas/Other thing\n";
  app::ScreenWatch bad;
  EXPECT_FALSE(bad.loadExemptions(file.string(), error));
  EXPECT_NE(error.find("exempt.txt:2: expected one object path, got 'Canvas/Other thing'"), std::string::npos) << error;
  EXPECT_FALSE(bad.loadExemptions((dir.path() / "missing.txt").string(), error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace app_test
