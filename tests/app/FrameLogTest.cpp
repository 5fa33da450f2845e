/*
 * Checks the frame log and the process memory reader against files in a temporary folder. The log
 * takes its time from two counters owned by the test, which are moved forward before each
 * frameEnded call, so the expected columns are exact; the file is then parsed back field by field.
 * A second case covers a path that can't be opened, and the last one reads a hand-written status
 * file before the process's own.
 */
#include "app/FrameLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ConsoleFixture.h"
#include "app/ProcessStatus.h"

namespace {

// One parsed log row, with its fields in the order of the file's columns, since the extraction
// loop relies on that order.
struct Line {
  double time = 0, interval = 0, cpu = 0;
  std::string state;
  double work = 0;
  std::string scene;
  int pending = 0;
};

TEST(FrameLog, WritesOneLineAFrameWithItsClocksStateSceneAndPendingDraws) {
  app_test::TempDir dir;
  const std::string path = (dir.path() / "frames.log").string();
  {
    // The log lives only in this block, so it is destroyed before the file is read back.
    app::FrameLog log;
    // Clocks of the test's own: a busy frame of 30 ms that used 24 ms of CPU and waited 4 ms
    // for its deadline, then an idle frame of 40 ms that used 1 ms and waited 38.
    int64_t wall = 5'000'000'000, cpu = 7'000'000;
    log.setClocks({[&] { return wall; }, [&] { return cpu; }});
    std::string error;
    ASSERT_TRUE(log.open(path, error)) << error;
    wall += 30'000'000, cpu += 24'000'000;
    log.frameEnded({true, 0.004, "Game1", 3});
    wall += 40'000'000, cpu += 1'000'000;
    log.frameEnded({false, 0.038, {}, 0});
    EXPECT_EQ(log.frames(), 2u);
  }
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header, "# time_s interval_ms cpu_ms drawn|skipped work_ms new_scene pending_draws");
  std::vector<Line> lines;
  for (Line l; in >> l.time >> l.interval >> l.cpu >> l.state >> l.work >> l.scene >> l.pending;) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].state, "drawn");
  EXPECT_EQ(lines[1].state, "skipped");
  // Time runs from open, not from the counter's start value of 5 s: 30 ms after the first frame,
  // 30 + 40 = 70 ms after the second.
  EXPECT_DOUBLE_EQ(lines[0].time, 0.03);
  EXPECT_DOUBLE_EQ(lines[0].interval, 30.0);
  EXPECT_DOUBLE_EQ(lines[0].cpu, 24.0);
  EXPECT_DOUBLE_EQ(lines[1].time, 0.07);
  EXPECT_DOUBLE_EQ(lines[1].interval, 40.0);
  EXPECT_DOUBLE_EQ(lines[1].cpu, 1.0);
  // Work is the interval less the wait for the deadline: 30 - 4 = 26 ms, then 40 - 38 = 2 ms.
  EXPECT_DOUBLE_EQ(lines[0].work, 26.0);
  EXPECT_DOUBLE_EQ(lines[1].work, 2.0);
  EXPECT_EQ(lines[0].scene, "Game1");
  EXPECT_EQ(lines[1].scene, "-");
  EXPECT_EQ(lines[0].pending, 3);
  EXPECT_EQ(lines[1].pending, 0);
}

TEST(FrameLog, AFileThatCannotBeWrittenIsNamedInTheError) {
  app_test::TempDir dir;
  app::FrameLog log;
  std::string error;
  // The folder "missing" is never created, so the file can't be opened for writing.
  const std::string path = (dir.path() / "missing" / "frames.log").string();
  EXPECT_FALSE(log.open(path, error));
  EXPECT_NE(error.find("cannot write the frame log '" + path + "'"), std::string::npos) << error;
  log.frameEnded(app::FrameLog::Frame{});  // a log that is not open ignores frames
  EXPECT_EQ(log.frames(), 0u);
}

TEST(ProcessStatus, ReadsMemoryLinesInMiBAndRefusesWhatDoesNotRead) {
  app_test::TempDir dir;
  const std::string path = (dir.path() / "status").string();
  // Values in kB are divided by 1024, so 204800 gives 200 and 51200 gives 50. VmRSSX begins with
  // the name VmRSS but must not be taken for it.
  std::ofstream(path) << "Name:\tvelmora\nVmHWM:\t  204800 kB\nVmRSS:\t   51200 kB\nVmSwap:\tlots kB\n"
                         "VmData:\t12\nVmRSSX:\t1 kB\n";
  EXPECT_EQ(app::processStatusMiB("VmHWM", path), 200.0);
  EXPECT_EQ(app::processStatusMiB("VmRSS", path), 50.0);
  EXPECT_FALSE(app::processStatusMiB("VmSwap", path));
  EXPECT_FALSE(app::processStatusMiB("VmData", path));  // no unit
  EXPECT_FALSE(app::processStatusMiB("VmStk", path));
  EXPECT_FALSE(app::processStatusMiB("VmRSS", (dir.path() / "none").string()));
  // This process's own file reads.
  auto rss = app::processStatusMiB("VmRSS");
  ASSERT_TRUE(rss);
  EXPECT_GT(*rss, 1.0);
}

}  // namespace
