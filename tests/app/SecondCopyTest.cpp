// A second copy of the game on a data folder another copy holds quits without writing to it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/App.h"
#include "platform/DataFolderLock.h"
#include "platform/PlatformTestSupport.h"
#include "platform/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolderLock;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SecondCopy : public ::testing::Test {
 protected:
  // The store is a local, so it is flushed and closed before a test body starts. The tests then
  // work on a folder that already holds settings, not an empty one.
  void SetUp() override {
    platform::SqliteSettingsStore store(data);
    store.SetInt("coins", 6300);
    store.Flush();
  }
  // Every file of the folder except the log, with its bytes.
  std::map<std::string, std::string> folderBytes() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename() != "velmora.log") files[entry.path().filename().string()] = bytesOf(entry.path());
    return files;
  }
  platform_test::TempDir dir;
  std::string data = (dir.path() / "data").string();
  // These streams gather the text of each runMain call in a test, so a search in err after a
  // second call also sees what the first one wrote.
  std::ostringstream out, err;
};

}  // namespace

TEST_F(SecondCopy, QuitsWithItsOwnStatusLogsTheFolderAndWritesNothing) {
  const DataFolderLock first(data);
  ASSERT_EQ(first.state(), DataFolderLock::State::Held);
  // The snapshot is taken with the lock already held, so a file made by taking the lock is in it
  // and cannot look like a write by the second copy.
  const auto before = folderBytes();

  EXPECT_EQ(app::runMain({"--headless", "--data-dir", data, "--exit-after-first-frame"}, out, err),
            app::kExitAlreadyOpen);
  EXPECT_EQ(folderBytes(), before) << "the second copy wrote to the folder";
  const std::string log = bytesOf(fs::path(data) / "velmora.log");
  EXPECT_NE(log.find("Velmora is already open with this data folder (" + data + ")"), std::string::npos) << log;

  // Under the console the refusal is an error naming the folder, and no scenario line runs.
  const std::string script = (dir.path() / "run.scn").string();
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before runMain reads it. Coins 1 differs from the stored 6300, so a line that ran and saved
  // would change the folder's bytes.
  std::ofstream(script) << "set pref.int coins 1\nboot\n";
  EXPECT_EQ(app::runMain({"--headless", "--scenario", script, "--data-dir", data}, out, err), app::kExitAlreadyOpen);
  EXPECT_NE(err.str().find("error: the data folder " + data + " is already open"), std::string::npos) << err.str();
  EXPECT_EQ(folderBytes(), before);
}

TEST_F(SecondCopy, AFolderLeftByAKilledCopyOpensAtOnce) {
  // The pipe orders the two processes: the child sends its byte after trying the lock, and the
  // parent's read blocks until then.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const DataFolderLock held(data);
    const char byte = held.state() == DataFolderLock::State::Held ? 'y' : 'n';
    (void)!write(ready[1], &byte, 1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::HeldByAnother);
  // SIGKILL lets no destructor run, so the child never releases the lock itself. waitpid must come
  // before the next check, because kill can return while the child still exists and holds its
  // files.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  // This lock is a temporary, gone at the end of the statement, which leaves the folder free for
  // runMain on the next line.
  EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held);
  EXPECT_EQ(app::runMain({"--headless", "--data-dir", data, "--exit-after-first-frame"}, out, err), 0) << err.str();
}
