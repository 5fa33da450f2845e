// What the player sees, what the log says and what survives for every way the settings file can
// fail. Each case runs in its own child process, so a case can drop to an unprivileged user,
// hold locks from a second connection or fill a small disk without touching the others.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <thread>

#include "PlatformTestSupport.h"
#include "platform/SqliteSettingsStore.h"

using platform::SqliteSettingsStore;
using platform::SqliteStoreOptions;
using platform_test::LogCapture;
using platform_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Serves as both user and group id in becomeUnprivileged. Root ignores permission bits, so a chmod
// to 0555 would refuse nothing until the process has become this user.
constexpr uid_t kNobody = 65534;

// The profile every case starts from.
void saveProfile(const std::string& dataDir) {
  // The store is closed when this returns, so the file is complete and no connection stays open
  // for a later fork or for a case that damages the file.
  SqliteSettingsStore store(dataDir);
  store.SetInt("coins", 250);
  store.SetFloat("sfx", 0.5f);
  store.SetString("username", "Ada");
  // 300 values of 30 characters are 9000 bytes of text alone, more than two 4096-byte blocks. The
  // table therefore spans several pages, and a cut or overwritten part can leave other rows
  // readable.
  for (int i = 0; i < 300; ++i) store.SetString("item" + std::to_string(i), std::string(30, 'x'));
  store.Flush();
}

// The fallbacks of -1 differ from every saved value, so a missing key cannot pass for a stored
// one. 0.5 has an exact float form, which makes plain equality correct here. Only coins is a
// parameter, since a case may already have added to it.
void expectProfile(SqliteSettingsStore& store, int coins) {
  EXPECT_EQ(store.GetInt("coins", -1), coins);
  EXPECT_EQ(store.GetFloat("sfx", -1.0f), 0.5f);
  EXPECT_EQ(store.GetString("username"), "Ada");
}

// The player's move of every case: five coins more, as AddCoins does.
void addFiveCoins(SqliteSettingsStore& store) { store.SetInt("coins", store.GetInt("coins", 0) + 5); }

// Goes through a store of its own, so the answer comes from what is on disk and not from the
// values the case's store holds in memory. A result of -1 means the file has no coins.
int coinsInFile(const std::string& dataDir) {
  SqliteSettingsStore store(dataDir);
  return store.GetInt("coins", -1);
}

// Opens in binary mode and reads to the end, so zero bytes inside a database are kept and two
// results compare byte for byte.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs body in a child process; the child's failures fail the test, and so does a child that
// hangs (an alarm ends it after 20 s).
void inChild(const std::function<void()>& body) {
  // Text still waiting in the stdio buffers would be copied by the fork and printed twice, once by
  // each process.
  std::fflush(nullptr);
  // SQLite connections must not be carried across a fork. The callers keep to this: stores and
  // connections used before the call are closed by then, and body opens its own.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // SIGALRM ends the child by signal, so a hang shows up below as a child that did not exit
    // normally, with the same message as a crash.
    alarm(20);
    body();
    std::fflush(nullptr);
    // Only this code and the files on disk reach the parent; variables that body changes are the
    // child's copies. A failure wins over a skip, so a case that did both reports 1. _exit runs no
    // destructors of static objects and no exit handlers, which belong to the parent, and does not
    // flush stdio, hence the fflush before it.
    _exit(::testing::Test::HasFailure() ? 1 : (::testing::Test::IsSkipped() ? 2 : 0));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the case crashed";
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "skipped in the child (see above)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the case failed (see above)";
}

// Permissions only bind an unprivileged user: as root, hand the folder to nobody and become it.
bool becomeUnprivileged(const fs::path& dir) {
  // A user who is not root is already bound by permissions, so nothing needs to change hands.
  if (geteuid() != 0) return true;
  // Ownership must move while the process is still root. lchown changes a link itself and not its
  // target, and the iterator does not yield dir, which gets its own chown below.
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  if (chown(dir.c_str(), kNobody, kNobody) != 0) return false;
  // The group goes first: after setuid the process no longer has the right to change it. The step
  // cannot be undone, so call this only in a child.
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// A second connection that takes the file's lock in exclusive mode, so even reads are refused.
// Held while the store has the file open, it takes the write lock only (the most a second copy
// of the game can take then).
class ExclusiveLock {
 public:
  // The path must name an existing settings database when the full lock is wanted, because the
  // statement reads its settings table. A failure is recorded by EXPECT and the case runs on.
  explicit ExclusiveLock(const std::string& path, bool writeLockOnly = false) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &_db), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE by itself still lets other connections read; the exclusive
    // locking mode set before it is what shuts them out. BEGIN IMMEDIATE takes the write lock at
    // once instead of at the first write.
    const char* sql = writeLockOnly ? "BEGIN IMMEDIATE"
                                    : "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;";
    EXPECT_EQ(sqlite3_exec(_db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~ExclusiveLock() { release(); }
  // May be called more than once: the null pointer makes later calls, such as the destructor's
  // after an early release, do nothing. The COMMIT alone is not enough, since exclusive locking
  // mode keeps the lock until the connection closes.
  void release() {
    if (!_db) return;
    sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(_db);
    _db = nullptr;
  }

 private:
  sqlite3* _db = nullptr;
};

// Each test has its own folder, with the settings below it in data. The fixture does not create
// data itself, so tests that plant a file there first call create_directories.
class SettingsStoreFaults : public ::testing::Test {
 protected:
  std::string data() const { return (dir.path() / "data").string(); }
  std::string db() const { return (dir.path() / "data" / "settings.db").string(); }
  TempDir dir;
};

}  // namespace

TEST_F(SettingsStoreFaults, LockedAtStartAndReleasedSoonOpensTheSavedProfile) {
  saveProfile(data());
  inChild([&] {
    auto lock = std::make_unique<ExclusiveLock>(db());
    // The lock goes once the store has found the file held and is waiting for it: no clock
    // decides whether the release lands inside the store's wait.
    int busy = 0;
    LogCapture log;
    {
      SqliteStoreOptions watched;
      // Runs inside the store's constructor, so the lock is gone before that constructor returns.
      // A second call would find the lock already released and only raise the count, which the
      // check for 1 would show.
      watched.onBusyAtOpen = [&] {
        ++busy;
        lock->release();
      };
      SqliteSettingsStore store(data(), watched);
      EXPECT_EQ(busy, 1) << "the store met the lock once, then opened the file";
      expectProfile(store, 250);
      addFiveCoins(store);
      store.Flush();
      EXPECT_FALSE(store.hasPendingChanges());
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(log.lines().size(), 0u) << log.lines().front();
  });
  // 250 + 5, read back by the parent after the child and its store are gone.
  EXPECT_EQ(coinsInFile(data()), 255);
}

TEST_F(SettingsStoreFaults, LockedPastTheStartRunsWithoutSavingAndNeverWritesOverTheFile) {
  saveProfile(data());
  inChild([&] {
    // Taken before the store exists and in the full mode, so the store cannot read even one row at
    // its start.
    ExclusiveLock lock(db());
    // Declared outside the store's block, so that lines written while the store is destroyed, such
    // as the list of unsaved keys, are captured before the counts are checked.
    LogCapture log;
    {
      SqliteSettingsStore store(data());
      // The game sees the defaults, and its changes are derived from them: they must not reach the file.
      EXPECT_EQ(store.GetInt("coins", 0), 0);
      EXPECT_FALSE(store.canSave());
      EXPECT_NE(store.notice(), "");
      // Coins go from the default 0 to 5 here. If that reached the file, it would replace the
      // player's 250.
      addFiveCoins(store);
      store.Flush();
      lock.release();
      // The file is free again, yet the change must stay pending: a store that began without
      // reading the saved values may not resume saving later in the run.
      for (int i = 0; i < 3; ++i) store.Flush();
      EXPECT_TRUE(store.hasPendingChanges());
    }
    EXPECT_EQ(log.countContaining("runs without saving"), 1);
    EXPECT_EQ(log.countContaining("locked by another program"), 1);
    EXPECT_EQ(log.countContaining("not saved at quit (1): coins"), 1);
  });
  EXPECT_EQ(coinsInFile(data()), 250);
}

TEST_F(SettingsStoreFaults, LockedMidSessionKeepsChangesAndSavesWhenReleased) {
  saveProfile(data());
  inChild([&] {
    LogCapture log;
    {
      // With no interval between retries, the Flush right after the release is expected to save,
      // and the case needs no sleep.
      SqliteSettingsStore store(data(), {.retryIntervalSeconds = 0});
      expectProfile(store, 250);
      // The store already has the file open here, so only the write lock can be taken.
      auto lock = std::make_unique<ExclusiveLock>(db(), true);
      addFiveCoins(store);
      store.Flush();
      // The second refused Flush is there for the log: the lock must be reported once, not once
      // per attempt.
      store.Flush();
      EXPECT_TRUE(store.hasPendingChanges());
      lock.reset();
      store.Flush();
      EXPECT_FALSE(store.hasPendingChanges());
    }
    EXPECT_EQ(log.countContaining("locked by another program"), 1);
    EXPECT_EQ(log.countContaining("saving again"), 1);
  });
  EXPECT_EQ(coinsInFile(data()), 255);
}

TEST_F(SettingsStoreFaults, ReadOnlyFolderOrFileShowsTheSavedValuesAndSavesOnceWritable) {
  struct Case {
    const char* name;
    bool folder;  // the folder is read-only, else only the file
  };
  for (const Case c : {Case{"read-only folder", true}, Case{"read-only file", false}}) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const std::string data = (caseDir.path() / "data").string();
    const std::string file = data + "/settings.db";
    saveProfile(data);
    inChild([&] {
      // Must come before the chmod: it makes the unprivileged user the owner, and only an owner or
      // root may change the mode back further down.
      if (!becomeUnprivileged(caseDir.path())) GTEST_SKIP() << "cannot drop to an unprivileged user";
      // A folder with mode 0555 leaves the file itself writable but allows no new file beside it,
      // such as a journal. Mode 0444 blocks the file alone. The expected log line names whichever
      // of the two is at fault.
      ASSERT_EQ(chmod(c.folder ? data.c_str() : file.c_str(), c.folder ? 0555 : 0444), 0);
      LogCapture log;
      SqliteSettingsStore store(data, {.retryIntervalSeconds = 0});
      expectProfile(store, 250);
      addFiveCoins(store);
      for (int i = 0; i < 3; ++i) store.Flush();
      EXPECT_TRUE(store.hasPendingChanges());
      EXPECT_EQ(store.GetInt("coins"), 255);
      EXPECT_EQ(log.countContaining("cannot save: " + std::string(c.folder ? data : file) + " is read-only"), 1)
          << (log.lines().empty() ? "" : log.lines().front());
      // This is SQLite's text for a result without an error; finding it would mean the log quoted
      // a code that explains nothing.
      EXPECT_EQ(log.countContaining("(not an error)"), 0);

      ASSERT_EQ(chmod(c.folder ? data.c_str() : file.c_str(), c.folder ? 0755 : 0644), 0);
      store.Flush();
      EXPECT_FALSE(store.hasPendingChanges());
      EXPECT_EQ(log.countContaining("saving again"), 1);
    });
    EXPECT_EQ(coinsInFile(data), 255);
  }
}

TEST_F(SettingsStoreFaults, ADirectoryInPlaceOfTheFileIsNamedAndLeftAlone) {
  // The nested folder and file make a deletion or a move of the directory visible at the end.
  fs::create_directories(fs::path(db()) / "inside");
  std::ofstream(fs::path(db()) / "inside" / "keep.txt") << "mine";
  LogCapture log;
  {
    SqliteSettingsStore store(data());
    EXPECT_FALSE(store.canSave());
    store.SetInt("coins", 5);
    store.Flush();
  }
  EXPECT_EQ(log.countContaining(db() + " is a directory, not a settings file"), 1)
      << (log.lines().empty() ? "" : log.lines().front());
  // The real cause must be the one reported, not a read-only disk.
  EXPECT_EQ(log.countContaining("disk is read-only"), 0);
  EXPECT_TRUE(fs::exists(fs::path(db()) / "inside" / "keep.txt"));
}

TEST_F(SettingsStoreFaults, DamagedFilesGoAsideWithEveryRowThatStillReads) {
  struct Case {
    const char* name;
    std::function<void(const std::string& file)> damage;
    bool everyRowReads;  // the damage spares the table itself
  };
  const Case cases[] = {
      {"damaged index page", [](const std::string& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_stmt* q = nullptr;
         sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &q, nullptr);
         ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
         const int page = sqlite3_column_int(q, 0);
         sqlite3_finalize(q);
         sqlite3_close(db);
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         // SQLite counts pages from 1, so page 3 would start at (3 - 1) * 4096 = 8192. The sum
         // holds for 4096-byte pages.
         f.seekp(static_cast<std::streamoff>(page - 1) * 4096);
         f << std::string(4096, '\xff');
       },
       true},
      {"cut file", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); }, false},
      // Found by fuzzing: a header naming an unknown write format (and the rollback journal)
      // opens read-only in a writable folder.
      {"header refuses writes", [](const std::string& file) {
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         // Bytes 18 and 19 of the header are the write and read versions. put moves on by one, so
         // the second byte lands at 19 and keeps reading allowed, which is why every row is
         // expected back.
         f.seekp(18);
         f.put('\x26');
         f.put('\x01');
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const std::string data = (caseDir.path() / "data").string();
    saveProfile(data);
    c.damage(data + "/settings.db");
    LogCapture log;
    {
      SqliteSettingsStore store(data);
      EXPECT_TRUE(store.canSave());
      // The cut file may have lost any row, so for it the checks below apply only to keys that are
      // still there.
      if (c.everyRowReads) {
        expectProfile(store, 250);
        for (int i = 0; i < 300; ++i) EXPECT_TRUE(store.HasKey("item" + std::to_string(i))) << i;
      }
      // Whatever survived reads back as written, never half a value.
      if (store.HasKey("username")) {
        EXPECT_EQ(store.GetString("username"), "Ada");
      }
      if (store.HasKey("coins")) {
        EXPECT_EQ(store.GetInt("coins"), 250);
      }
    }
    EXPECT_EQ(log.countContaining("moved aside"), 1) << (log.lines().empty() ? "" : log.lines().front());
    bool movedAside = false;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test;
    // what follows the prefix is left open.
    for (const auto& entry : fs::directory_iterator(data))
      movedAside |= entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
    EXPECT_TRUE(movedAside);
    if (c.everyRowReads) {
      // No value was set in this case, so 250 here shows that the rescued rows were written to the
      // new file and were not just held in memory.
      EXPECT_EQ(coinsInFile(data), 250);
    }
  }
}

TEST_F(SettingsStoreFaults, AnIndexThatDisagreesWithItsTableGoesAsideAndSavedValuesReadBack) {
  // Found by fuzzing: a file whose index no longer matches its rows passes a quick check, and a
  // saved value then went to a second row that read back as the old one.
  const fs::path input = fs::path(VELMORA_TEST_DIR) / "fuzz/stored_value/index-disagrees-with-table.bin";
  std::ifstream in(input, std::ios::binary);
  ASSERT_TRUE(in) << input;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::create_directories(data());
  std::ofstream(db(), std::ios::binary) << bytes.substr(1);  // the fuzz input's first byte picks the decoder
  LogCapture log;
  {
    SqliteSettingsStore store(data());
    EXPECT_EQ(store.GetInt("coins"), 250);
    EXPECT_EQ(store.GetString("username"), "Ada");
    // Reading 250 and Ada is not enough. The new 7 must also come back through a fresh store at
    // the end; 250 there would mean an old row still answers.
    store.SetInt("coins", 7);
    store.Flush();
  }
  EXPECT_EQ(log.countContaining("moved aside"), 1);
  EXPECT_EQ(coinsInFile(data()), 7);
}

TEST_F(SettingsStoreFaults, GarbageAndEmptyFiles) {
  struct Case {
    const char* name;
    std::string content;
    const char* logLine;  // expected once, or null for none at all
  };
  // A database header that names a schema format this build does not know (found by fuzzing).
  std::string unknownFormat = "SQLite format 3";
  unknownFormat += '\0';
  // The explicit lengths are needed because these literals contain zero bytes, which would
  // otherwise end the string early.
  unknownFormat += std::string("\x10\x00\x01\x01\x00\x40\x20\x20", 8);
  unknownFormat += std::string(20, '\0');
  // 16 + 8 + 20 = 44 bytes come before this, which puts the 9 at the offset where a SQLite header
  // keeps its schema format.
  unknownFormat += std::string("\x00\x00\x00\x09", 4);
  unknownFormat.resize(4096, '\0');
  const Case cases[] = {
      {"corrupt header", std::string(4096, 'G'), "moved aside"},
      {"unknown schema format", unknownFormat, "moved aside"},
      {"zero length", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const fs::path data = caseDir.path() / "data";
    fs::create_directories(data);
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the store opens it.
    std::ofstream(data / "settings.db", std::ios::binary) << c.content;
    LogCapture log;
    {
      SqliteSettingsStore store(data.string());
      EXPECT_TRUE(store.canSave());
      EXPECT_FALSE(store.HasKey("coins"));
      store.SetInt("coins", 5);
      store.Flush();
      EXPECT_FALSE(store.hasPendingChanges());
    }
    if (c.logLine) {
      EXPECT_EQ(log.countContaining(c.logLine), 1);
    } else {
      // SQLite takes a zero-length file as an empty database, so there is nothing to move aside
      // and nothing to report.
      EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(coinsInFile(data.string()), 5);
  }
}

TEST_F(SettingsStoreFaults, AFullDiskKeepsChangesAndSavesWhenSpaceComesBack) {
  const fs::path mnt = dir.path() / "small";
  fs::create_directories(mnt);
  inChild([&] {
    // Mounting needs privileges; without them the case is skipped and not failed.
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=1m") != 0)
      GTEST_SKIP() << "this machine does not allow mounting a small tmpfs (" << std::strerror(errno) << ")";
    const std::string data = (mnt / "data").string();
    saveProfile(data);
    {
      // Fill what is left of the disk.
      std::ofstream filler(mnt / "filler", std::ios::binary);
      // The flush pushes each block to the disk, so a full disk sets the stream's error state and
      // the next write ends the loop.
      const std::string block(4096, 'f');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    LogCapture log;
    {
      SqliteSettingsStore store(data, {.retryIntervalSeconds = 0});
      expectProfile(store, 250);
      addFiveCoins(store);
      // 256 * 1024 bytes are 64 blocks of 4096, so this change cannot fit into some leftover space
      // inside the existing files.
      store.SetString("big", std::string(256 * 1024, 'b'));
      store.Flush();
      store.Flush();
      EXPECT_TRUE(store.hasPendingChanges());
      fs::remove(mnt / "filler");
      store.Flush();
      EXPECT_FALSE(store.hasPendingChanges());
    }
    EXPECT_EQ(log.countContaining("the disk is full"), 1) << (log.lines().empty() ? "" : log.lines().front());
    // Read here and not in the parent, because the contents of a tmpfs are gone after the umount.
    EXPECT_EQ(coinsInFile(data), 255);
    umount(mnt.c_str());
  });
}

TEST_F(SettingsStoreFaults, ChangesThatCannotBeSavedAreNamedAtQuit) {
  // A data folder below a regular file cannot be created even by root.
  const fs::path blocker = dir.path() / "blocker";
  // The path blocker/data then has a regular file where a folder would have to be, which fails
  // whatever the user's rights are.
  std::ofstream(blocker) << "x";
  LogCapture log;
  {
    SqliteSettingsStore store((blocker / "data").string());
    store.SetInt("coins", 5);
    store.SetString("username", "Ada");
    // Fails like any later attempt would. Both keys stay pending, and the line at quit must count
    // and name them.
    store.Flush();
  }
  EXPECT_EQ(log.countContaining("not saved at quit (2): coins, username"), 1)
      << (log.lines().empty() ? "" : log.lines().back());
}

TEST_F(SettingsStoreFaults, WhatIsNotARegularFileOfTheGamesIsRefusedWithoutWaitingOrWriting) {
  struct Case {
    const char* name;
    std::function<void(const std::string& db)> make;
    const char* logged;
  };
  // Another program's database, in the delete journal mode it chose.
  auto foreignDatabase = [](const std::string& file) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Bo');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& db) { ASSERT_EQ(mkfifo(db.c_str(), 0644), 0); }, " is a FIFO, not a settings file"},
      {"a FIFO as its journal", [](const std::string& db) { ASSERT_EQ(mkfifo((db + "-wal").c_str(), 0644), 0); },
       " is a file whose -wal is a FIFO, not a settings file"},
      {"a link to a device",
       [](const std::string& db) { ASSERT_EQ(symlink("/dev/null", db.c_str()), 0); },
       " is a link to a device, not a settings file"},
      {"a socket",
       [](const std::string& db) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         // The length must be strictly smaller, which leaves room for the ending zero that strcpy
         // writes.
         ASSERT_LT(db.size(), sizeof addr.sun_path);
         std::strcpy(addr.sun_path, db.c_str());
         // bind creates the socket's entry in the folder, and the entry stays after close, so the
         // store finds a socket with nobody behind it.
         ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
         close(fd);
       },
       " is a socket, not a settings file"},
      {"a link to nothing", [](const std::string& db) { ASSERT_EQ(symlink((db + "-gone").c_str(), db.c_str()), 0); },
       " is a link to nothing, not a settings file"},
      {"another program's database", foreignDatabase, " holds tables of another program (\"contacts\")"},
      {"a link to another program's database",
       [&](const std::string& db) {
         // The target lies in the same folder as the link, so the snapshot covers its bytes too.
         foreignDatabase(db + "-other");
         ASSERT_EQ(symlink((db + "-other").c_str(), db.c_str()), 0);
       },
       " holds tables of another program (\"contacts\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    const fs::path data = caseDir.path() / "data";
    const std::string file = (data / "settings.db").string();
    fs::create_directories(data);
    c.make(file);
    // Maps each name in the folder to its content, so an added, missing or altered file makes two
    // snapshots differ.
    const auto snapshot = [&] {
      std::map<std::string, std::string> files;
      for (const auto& entry : fs::directory_iterator(data)) {
        // is_regular_file follows links, hence the second test. Other kinds get a fixed text and
        // are not opened, since reading a FIFO would wait for a writer.
        const bool regular = entry.is_regular_file() && !entry.is_symlink();
        files[entry.path().filename().string()] = regular ? bytesOf(entry.path()) : "(not a file)";
      }
      return files;
    };
    const auto before = snapshot();
    // A store that opened a FIFO and waited on it would be ended by the child's alarm instead of
    // stopping the whole suite.
    inChild([&] {
      LogCapture log;
      {
        SqliteSettingsStore store(data.string());
        EXPECT_FALSE(store.canSave());
        EXPECT_TRUE(store.fileRefused());
        EXPECT_FALSE(store.notice().empty()) << "the card has no text";
        addFiveCoins(store);
        store.Flush();
      }
      EXPECT_EQ(log.countContaining(file + c.logged), 1) << (log.lines().empty() ? "" : log.lines().front());
      EXPECT_EQ(log.countContaining("runs without saving"), 1);
    });
    // Also catches a journal left beside another program's database, or a header changed by
    // switching its journal mode.
    EXPECT_TRUE(snapshot() == before) << "the folder changed";
  }
}

TEST_F(SettingsStoreFaults, ALinkToARegularSettingsFileIsFollowed) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  saveProfile(elsewhere.string());
  fs::create_directories(data());
  fs::create_symlink(elsewhere / "settings.db", db());
  {
    SqliteSettingsStore store(data());
    expectProfile(store, 250);
    // No Flush follows, so the change has to be saved when the store is destroyed.
    addFiveCoins(store);
  }
  // Reads through the real folder and not the link: had the store put a new file in the link's
  // place, this would still be 250.
  EXPECT_EQ(coinsInFile(elsewhere.string()), 255);
}

TEST_F(SettingsStoreFaults, AFolderOrFileThatGoesAwayMidRunIsMadeAgainWithEveryValue) {
  struct Case {
    const char* name;
    std::function<void()> lose;
    bool changesAfter;
  };
  const Case cases[] = {
      {"the folder deleted", [this] { fs::remove_all(data()); }, true},
      {"the file replaced",
       [this] {
         const std::string other = data() + "/other";
         {
           // Closed before the rename, so the file put in place is finished. It holds coins 1 and
           // a key the profile lacks, which tells it apart from the player's own file.
           SqliteSettingsStore stranger(other);
           stranger.SetInt("coins", 1);
           stranger.SetInt("stale", 1);
         }
         fs::rename(other + "/settings.db", db());
       },
       true},
      {"the folder deleted and nothing changed before the quit",
       [this] { fs::remove_all(data()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one data folder, since their lose functions use the fixture's path, so each
    // must start from an empty place.
    fs::remove_all(data());
    saveProfile(data());
    LogCapture log;
    {
      SqliteSettingsStore store(data());
      addFiveCoins(store);
      store.Flush();
      c.lose();
      if (c.changesAfter) {
        // A thousand saves after the loss must still produce only one log line about it.
        for (int i = 0; i < 1000; ++i) {
          addFiveCoins(store);
          store.Flush();
        }
      }
      EXPECT_TRUE(store.canSave());
    }
    EXPECT_EQ(log.countContaining("was deleted or replaced while the game ran"), 1)
        << (log.lines().empty() ? "" : log.lines().front());
    SqliteSettingsStore reopened(data());
    // 250 + 5 before the loss is 255, and 1000 rounds of five more make 5255. Without later
    // changes the 255 must still be put back, although nothing was pending when the folder
    // vanished.
    expectProfile(reopened, c.changesAfter ? 5255 : 255);
    EXPECT_EQ(reopened.GetString("item299"), std::string(30, 'x'));
    // The stranger's key would be here if its file had been adopted or merged instead of replaced.
    EXPECT_FALSE(reopened.HasKey("stale"));
  }
}
