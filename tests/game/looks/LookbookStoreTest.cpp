/*
 * Checks that a lookbook store keeps looks in order, gives their fields back, and, when backed by
 * SQLite, shares one database file with the settings store without harming its rows. The
 * parameterized tests run the same checks on the memory and the SQLite store; the others disturb
 * the file under the SQLite store with foreign rows, wrong tables, locks, lost permissions or a
 * full disk. A typical test saves settings into a fresh folder, adds looks, disturbs the file,
 * then opens a second store to see what was really written. The helpers use their own sqlite3
 * connections, so their checks do not lean on the store's reading.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "looks/LookbookMemoryStore.h"
#include "looks/LookbookSqliteStore.h"
#include "platform/Log.h"
#include "platform/SqliteSettingsStore.h"

namespace fs = std::filesystem;
using velmora::LookbookMemoryStore;
using velmora::LookbookSqliteStore;
using velmora::LookbookStore;
using velmora::LookItem;
using velmora::LookRecord;

namespace {

// A temporary directory that lives as long as the object. Declare it before any store that uses
// it: locals are destroyed in reverse order, so the store closes its file before the folder goes.
class Folder {
 public:
  Folder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("lookbook-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~Folder() {
    // The error_code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the whole test run.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  // The settings store, given the folder, keeps its table in this same file, so looks and settings
  // meet in one database.
  std::string db() const { return (path_ / "settings.db").string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects log lines while it lives. The sink holds a pointer to this object, so it must stay
// where it was made, and a second one alive at the same time would take over the sink. Where it is
// created in a test decides which messages are counted.
class Log {
 public:
  Log() {
    platform::setLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~Log() { platform::setLogSink({}); }
  int count(const std::string& part) const {
    int n = 0;
    // Each matching line adds one, even if the text occurs in it twice.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
  std::vector<std::string> lines;
};

// The n-th look of a test: every field tells n apart.
LookRecord look(int n) {
  LookRecord l;
  l.levelIndex = n % 10;
  l.levelName = "Level " + std::to_string(n);
  // Pads the minute to two digits: 7 gives "10:07", 51 gives "10:51", and 60 wraps to "10:00".
  l.date = "2026-12-23 10:" + std::string(n % 60 < 10 ? "0" : "") + std::to_string(n % 60);
  l.model = n % 4;
  l.playerName = "Ada";
  l.items = {{"dress", n % 7}, {"shoes", 1}};
  l.playerScore = 100 + n;
  l.opponentScore = 150;
  // A tie counts as a win, so look(49) with 149 points loses to 150 and look(50) wins.
  l.won = l.playerScore >= l.opponentScore;
  return l;
}

// ASSERT_EQ returns from the enclosing function, which is why this returns void; a failed open
// leaves this helper but not the calling test.
void exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
  sqlite3_close(db);
}

// Gives the first column of the first row, or -1 when the query cannot be prepared or yields no
// row. The callers expect zero or more, so a missing table shows up as a mismatch.
int64_t scalar(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* q = nullptr;
  int64_t v = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
    v = sqlite3_column_int64(q, 0);
  // The statement has to go first, because sqlite3_close refuses to close a connection that still
  // has one.
  sqlite3_finalize(q);
  sqlite3_close(db);
  return v;
}

// A profile saved the way the game saves it.
void saveSettings(const std::string& dir) {
  // Writes exactly two keys; expectSettings counts on that number.
  platform::SqliteSettingsStore s(dir);
  s.SetInt("coins", 250);
  s.SetString("username", "Ada");
  s.Flush();
}

// Holds only while the two keys of saveSettings are untouched. The row count also catches a stray
// row, which reading the two values would miss.
void expectSettings(const std::string& dir) {
  platform::SqliteSettingsStore s(dir);
  EXPECT_EQ(s.GetInt("coins", -1), 250);
  EXPECT_EQ(s.GetString("username"), "Ada");
  EXPECT_EQ(scalar((fs::path(dir) / "settings.db").string(), "SELECT count(*) FROM settings"), 2);
}

// Both stores keep the same book.
class LookbookSemantics : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the store: true for SQLite, false for memory. The SQLite one starts
  // without any file, as no settings are saved here first.
  std::unique_ptr<LookbookStore> make() {
    if (GetParam()) return std::make_unique<LookbookSqliteStore>(folder.db());
    return std::make_unique<LookbookMemoryStore>();
  }
  Folder folder;
};

}  // namespace

TEST_P(LookbookSemantics, KeepsTheNewestFiftyNewestFirst) {
  auto store = make();
  EXPECT_TRUE(store->looks().empty());
  // Checks the limit from both sides: the 50th look must push nothing out, and the 51st must push
  // out exactly one.
  for (int n = 1; n <= 51; ++n) {
    EXPECT_TRUE(store->add(look(n)));
    if (n == 50) {
      EXPECT_EQ(store->looks().size(), 50u);
    }
  }
  const auto& looks = store->looks();
  ASSERT_EQ(looks.size(), 50u);
  EXPECT_EQ(looks.front().levelName, "Level 51");
  EXPECT_EQ(looks.back().levelName, "Level 2");  // the first went at the 51st
  // Strictly falling ids show the order and also rule out a look listed twice.
  for (size_t i = 1; i < looks.size(); ++i) EXPECT_GT(looks[i - 1].id, looks[i].id);
  EXPECT_EQ(store->unsaved(), 0);
}

TEST_P(LookbookSemantics, EveryFieldComesBack) {
  auto store = make();
  LookRecord l = look(7);
  // Positions 0 and 9999 are the ends of what the item column takes; the codec test below refuses
  // 10000.
  l.items = {{"top", 0}, {"eyeShadow", 12}, {"nosePins", 9999}};
  // Quotes, semicolons and SQL words must come back as plain text, which fails if the name is
  // pasted into a statement instead of bound to it.
  l.levelName = "Night \"Glam\"; DROP TABLE settings; --";
  l.playerName = "Zoë";
  store->add(l);
  store->refresh();
  ASSERT_EQ(store->looks().size(), 1u);
  const LookRecord& r = store->looks()[0];
  // look() sets no id, so a value here was assigned by the store.
  EXPECT_NE(r.id, 0);
  EXPECT_EQ(r.levelIndex, l.levelIndex);
  EXPECT_EQ(r.levelName, l.levelName);
  EXPECT_EQ(r.date, l.date);
  EXPECT_EQ(r.model, l.model);
  EXPECT_EQ(r.playerName, l.playerName);
  EXPECT_EQ(r.playerScore, l.playerScore);
  EXPECT_EQ(r.opponentScore, l.opponentScore);
  EXPECT_EQ(r.won, l.won);
  ASSERT_EQ(r.items.size(), 3u);
  EXPECT_EQ(r.items[1].category, "eyeShadow");
  EXPECT_EQ(r.items[1].position, 12);
  EXPECT_EQ(r.items[2].position, 9999);
}

INSTANTIATE_TEST_SUITE_P(Stores, LookbookSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(LookbookSqliteStore, AReopenedStoreReadsTheSameBookAndTheSettingsStayAsTheyWere) {
  Folder f;
  saveSettings(f.str());  // a settings file from before the lookbook existed
  // Confirms the starting point: the store has to add its tables to a file already in use.
  EXPECT_EQ(scalar(f.db(), "SELECT count(*) FROM sqlite_master WHERE name = 'lookbook'"), 0);
  {
    LookbookSqliteStore store(f.db());
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.looks().empty());
    for (int n = 1; n <= 3; ++n) store.add(look(n));
  }
  EXPECT_EQ(scalar(f.db(), "SELECT value FROM lookbook_meta WHERE key = 'schema'"), LookbookSqliteStore::kSchemaVersion);
  expectSettings(f.str());

  // The settings store, writing its table meanwhile, leaves the looks alone too.
  {
    // Runs after expectSettings because DeleteAll empties the settings. The three looks must
    // survive, since clearing the settings may touch only their own table.
    platform::SqliteSettingsStore s(f.str());
    s.SetInt("coins", 300);
    s.DeleteAll();
    s.Flush();
  }
  LookbookSqliteStore again(f.db());
  ASSERT_EQ(again.looks().size(), 3u);
  EXPECT_EQ(again.looks()[0].levelName, "Level 3");
  EXPECT_EQ(again.looks()[2].levelName, "Level 1");
}

TEST(LookbookSqliteStore, RowsThatAreNotLooksAreSkippedAndNamed) {
  Folder f;
  saveSettings(f.str());
  { LookbookSqliteStore store(f.db()); store.add(look(1)); }
  // Rows another program or a damaged write left: each breaks one rule of the table.
  struct Bad {
    const char* what;
    const char* values;
  };
  // Each entry gives the nine columns of the INSERT below, and all but the rule under test are
  // valid, so the logged reason points to one cause. The score 4294967296 is 2^32: SQLite stores
  // it, but cut to 32 bits it would turn into a believable 0.
  const Bad bad[] = {
      {"level is not a number", "'x', 'L', '2026-12-23 10:00', 0, 'A', '', 1, 2, 0"},
      {"level is out of range", "-1, 'L', '2026-12-23 10:00', 0, 'A', '', 1, 2, 0"},
      {"won is out of range", "1, 'L', '2026-12-23 10:00', 0, 'A', '', 1, 2, 7"},
      {"level_name is not text", "1, x'00ff', '2026-12-23 10:00', 0, 'A', '', 1, 2, 0"},
      {"date '2026-13-23 10:00'", "1, 'L', '2026-13-23 10:00', 0, 'A', '', 1, 2, 0"},
      {"date '23/12/2026'", "1, 'L', '23/12/2026', 0, 'A', '', 1, 2, 0"},
      {"items are malformed", "1, 'L', '2026-12-23 10:00', 0, 'A', 'dress:2;dress:3', 1, 2, 0"},
      {"items are malformed", "1, 'L', '2026-12-23 10:00', 0, 'A', 'dress:-2', 1, 2, 0"},
      {"items are malformed", "1, 'L', '2026-12-23 10:00', 0, 'A', 'dress:2;', 1, 2, 0"},
      {"player_score is out of range", "1, 'L', '2026-12-23 10:00', 0, 'A', '', 4294967296, 2, 0"},
  };
  for (const Bad& b : bad)
    exec(f.db(), std::string("INSERT INTO lookbook(level, level_name, date, model, player_name, items, player_score, "
                             "opponent_score, won) VALUES(") + b.values + ")");
  {
    LookbookSqliteStore store(f.db());
    // This look gets id 12, behind the ten bad rows, so reading has to carry on past them to find
    // it.
    store.add(look(2));
  }
  // Created only now because the store just closed read the same bad rows; catching its messages
  // too would break the counts of one below.
  Log log;
  LookbookSqliteStore store(f.db());
  ASSERT_EQ(store.looks().size(), 2u) << log.all();
  EXPECT_EQ(store.looks()[0].levelName, "Level 2");
  EXPECT_EQ(store.looks()[1].levelName, "Level 1");
  // Ids 2 to 11 are the bad rows, in the order above.
  for (size_t i = 0; i < std::size(bad); ++i) {
    SCOPED_TRACE(bad[i].values);
    EXPECT_EQ(log.count("look " + std::to_string(i + 2) + " skipped: " + bad[i].what), 1) << log.all();
  }
  // Read again, a skipped row is not named again.
  store.refresh();
  EXPECT_EQ(log.count("skipped"), static_cast<int>(std::size(bad)));
  expectSettings(f.str());
}

TEST(LookbookSqliteStore, ATableItCannotReadGoesAsideAndANewBookStarts) {
  struct Case {
    const char* name;
    const char* setup;
    const char* logged;
  };
  // The first case has the right version but the wrong columns, so checking the version alone is
  // not enough. The others have a version of 2, no version at all, and a version table of another
  // shape.
  const Case cases[] = {
      {"other columns", "CREATE TABLE lookbook(id INTEGER PRIMARY KEY, picture BLOB);"
                        "INSERT INTO lookbook(picture) VALUES(x'01');"
                        "CREATE TABLE lookbook_meta(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                        "INSERT INTO lookbook_meta VALUES('schema', 1);",
       "its columns are not the lookbook's"},
      {"newer version", "CREATE TABLE lookbook(id INTEGER PRIMARY KEY, x);"
                        "CREATE TABLE lookbook_meta(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                        "INSERT INTO lookbook_meta VALUES('schema', 2);",
       "its schema version 2 is not 1"},
      {"no version", "CREATE TABLE lookbook(id INTEGER PRIMARY KEY, x);", "it has no schema version"},
      {"other meta table", "CREATE TABLE lookbook_meta(a, b, c);", "its version table is not the lookbook's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder f;
    saveSettings(f.str());
    exec(f.db(), c.setup);
    Log log;
    {
      LookbookSqliteStore store(f.db());
      EXPECT_TRUE(store.looks().empty());
      // A successful add shows that the replacement table can be written, not merely that the old
      // one was moved.
      EXPECT_TRUE(store.add(look(1)));
    }
    EXPECT_EQ(log.count(c.logged), 1) << log.all();
    // Opening once more must accept the new book; setting it aside again would leave no look here.
    LookbookSqliteStore again(f.db());
    ASSERT_EQ(again.looks().size(), 1u);
    expectSettings(f.str());
    // Never dropped: the old table's rows are still in the file, under another name.
    if (std::string(c.setup).find("INSERT INTO lookbook(") != std::string::npos) {
      // Only the first case puts a row into the old table. The name pattern must match exactly one
      // entry, the renamed table.
      EXPECT_EQ(scalar(f.db(), "SELECT count(*) FROM sqlite_master WHERE name LIKE 'lookbook_aside_%'"), 1);
    }
  }
}

TEST(LookbookSqliteStore, ABusyFileKeepsTheLookShownAndWritesItLater) {
  Folder f;
  saveSettings(f.str());
  LookbookSqliteStore store(f.db(), 0.0);
  store.add(look(1));
  Log log;
  {
    // A second copy of the game in the middle of a long write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.db().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would lock nothing until its first
    // write, and the adds below would succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.add(look(2)));
    EXPECT_FALSE(store.add(look(3)));
    EXPECT_EQ(store.unsaved(), 2);
    ASSERT_EQ(store.looks().size(), 3u);
    EXPECT_EQ(store.looks()[0].levelName, "Level 3");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  // Two adds failed but the reason is logged once, so a long lock does not flood the log.
  EXPECT_EQ(log.count("the database is busy"), 1) << log.all();
  // The lock is gone, so this writes both waiting looks; the reopened store below shows they kept
  // their order.
  store.refresh();
  EXPECT_EQ(store.unsaved(), 0);
  EXPECT_EQ(log.count("saving looks again"), 1);
  LookbookSqliteStore again(f.db());
  ASSERT_EQ(again.looks().size(), 3u);
  EXPECT_EQ(again.looks()[0].levelName, "Level 3");
  EXPECT_EQ(again.looks()[1].levelName, "Level 2");
}

TEST(LookbookSqliteStore, AFileThatCannotBeOpenedGivesAnEmptyBookKeptInMemory) {
  Folder f;
  // A directory in the file's place stops SQLite from opening it even for root, whom file
  // permissions would not hold back.
  fs::create_directories(f.db());  // a folder where the file should be
  Log log;
  {
    LookbookSqliteStore store(f.db(), 0.0);
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.looks().empty());
    EXPECT_FALSE(store.add(look(1)));
    // A refresh with no database to read must not empty the list of the look that exists only in
    // memory.
    store.refresh();
    ASSERT_EQ(store.looks().size(), 1u);
    EXPECT_EQ(store.unsaved(), 1);
  }
  // The message comes when the store is destroyed, hence the inner block, with the log outliving
  // it.
  EXPECT_EQ(log.count("not saved at quit (1 look)"), 1) << log.all();
}

TEST(LookbookSqliteStore, AReadOnlyFileShowsItsLooksAndSavesOnceWritable) {
  Folder f;
  saveSettings(f.str());
  { LookbookSqliteStore store(f.db()); store.add(look(1)); }
  // Text still in the stdio buffers would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  // Giving up root cannot be undone, so it happens in a child. The child answers through its exit
  // code: 2 means the setup is impossible here, 10 to 14 name the step that failed.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Permissions bind only an unprivileged user: as root, hand the folder to nobody and become it.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
      // Ownership has to change while still root, and the group before the user, because after
      // setuid the process may do neither.
      for (const auto& e : fs::directory_iterator(f.path())) (void)!lchown(e.path().c_str(), kNobody, kNobody);
      if (chown(f.str().c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    }
    // Only the folder loses write permission. That is enough, as SQLite needs to create journal
    // files beside the database in order to write.
    fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
      LookbookSqliteStore store(f.db(), 0.0);
      if (store.looks().size() != 1) _exit(10);
      if (store.add(look(2))) _exit(11);
      if (store.looks().size() != 2 || store.unsaved() != 1) _exit(12);
      // The store stays open across this change, so the refresh itself must find out that writing
      // works again.
      fs::permissions(f.path(), fs::perms::owner_all);
      store.refresh();
      if (store.unsaved() != 0) _exit(13);
    }
    LookbookSqliteStore again(f.db());
    // _exit skips the destructors and the test framework's own ending, so the child does not
    // delete the folder the parent still holds.
    _exit(again.looks().size() == 2 ? 0 : 14);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has a meaning only if the child ended normally, so this comes before it is read.
  ASSERT_TRUE(WIFEXITED(status)) << "the case crashed";
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " failed";
}

TEST(LookbookSqliteStore, AFileReplacedUnderItGetsTheBookWrittenAgain) {
  // The settings store moves a damaged file aside mid-run and starts a fresh one.
  Folder f;
  saveSettings(f.str());
  LookbookSqliteStore store(f.db(), 0.0);
  store.add(look(1));
  store.add(look(2));
  // An open connection follows the renamed file, so a store that kept using it would write the
  // next look into the moved copy.
  fs::rename(f.db(), f.db() + ".corrupt-test");
  // A leftover write-ahead log belongs to the old database and must not meet the new file of the
  // same name.
  fs::remove(f.db() + "-wal");
  fs::remove(f.db() + "-shm");
  saveSettings(f.str());
  // One add must bring back all three looks: the new file has none of the first two, which survive
  // only in the store's memory.
  EXPECT_TRUE(store.add(look(3)));
  LookbookSqliteStore fresh(f.db());
  ASSERT_EQ(fresh.looks().size(), 3u);
  EXPECT_EQ(fresh.looks()[0].levelName, "Level 3");
  EXPECT_EQ(fresh.looks()[2].levelName, "Level 1");
  expectSettings(f.str());
}

TEST(LookbookItems, TheColumnReadsBackOnlyWhatItWrote) {
  const std::vector<LookItem> items = {{"dress", 2}, {"eyeShadow", 0}};
  std::vector<LookItem> back;
  ASSERT_TRUE(velmora::decodeLookItems(velmora::encodeLookItems(items), back));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].category, "eyeShadow");
  // An empty column is a valid look without items, and decoding it must clear the two items left
  // in the vector.
  EXPECT_TRUE(velmora::decodeLookItems("", back));
  EXPECT_TRUE(back.empty());
  // Covers missing parts, stray separators, signs, trailing characters, a space in a name, a
  // category given twice and a position one past 9999.
  for (const char* bad : {"dress", "dress:", ":2", "dress:2;", ";dress:2", "dress:+2", "dress:2x", "dress:10000",
                          "dr ess:2", "dress:2;dress:3", "dress:2;;top:1", "dress::2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(velmora::decodeLookItems(bad, back));
  }
}

TEST(LookbookSqliteStore, AnItemTheColumnCannotHoldIsLeftOutNotTheLook) {
  Folder f;
  Log log;
  LookbookSqliteStore store(f.db());
  LookRecord l = look(1);
  // A semicolon separates items in the column, so that name could not be read back, and a negative
  // position is refused by the decoder too.
  l.items = {{"dress", 2}, {"bad;name", 1}, {"top", -1}};
  store.add(l);
  LookbookSqliteStore again(f.db());
  ASSERT_EQ(again.looks().size(), 1u);
  ASSERT_EQ(again.looks()[0].items.size(), 1u);
  EXPECT_EQ(again.looks()[0].items[0].category, "dress");
  // One message for each item left out. The log also hears the second store, which must add none,
  // as the bad items never reached the file.
  EXPECT_EQ(log.count("cannot be kept"), 2);
}

TEST(LookbookSqliteStore, AFullDiskKeepsTheLookShownAndWritesItWhenSpaceComesBack) {
  Folder f;
  const fs::path mnt = f.path() / "small";
  fs::create_directories(mnt);
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // A disk of its own, 1 MB, that the test fills.
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=1m") != 0) _exit(2);
    const std::string data = (mnt / "data").string();
    fs::create_directories(data);
    saveSettings(data);
    const std::string db = (fs::path(data) / "settings.db").string();
    // Faults are noted instead of ending the child at once, so the later steps still run; a later
    // fault replaces an earlier one.
    int fault = 0;
    {
      LookbookSqliteStore store(db, 0.0);
      store.add(look(1));
      {
        std::ofstream filler(mnt / "filler", std::ios::binary);
        // Filling block by block, with a flush after each, leaves hardly any free space when a
        // write finally fails.
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
      }
      // Looks big enough to need pages the disk no longer has.
      LookRecord big = look(2);
      big.levelName = std::string(250, 'n');
      // Some looks may still fit into space the database already has, so this adds until one
      // fails. The limit of 40 gives at most 41 looks, under the fifty kept, so "Level 1" is not
      // pushed out and can be checked at the end.
      for (int n = 0; n < 40 && store.add(big); ++n) {}
      if (store.unsaved() == 0) fault = 10;
      const size_t shown = store.looks().size();
      fs::remove(mnt / "filler");
      store.refresh();
      if (store.unsaved() != 0) fault = 11;
      // The count must not change: fewer means a waiting look was lost, more means one was written
      // twice.
      if (store.looks().size() != shown) fault = 12;
    }
    LookbookSqliteStore again(db);
    if (again.looks().empty() || again.looks().back().levelName != "Level 1") fault = 13;
    umount(mnt.c_str());
    _exit(fault);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the case crashed";
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this machine does not allow mounting a small tmpfs";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " failed";
}

TEST(LookbookSqliteStore, ALookWithALongStoredNameIsKeptWithTheNameCut) {
  Folder f;
  saveSettings(f.str());
  { LookbookSqliteStore store(f.db()); store.add(look(1)); }
  // An older build or a hand edit left names far past anything the game types or authors.
  exec(f.db(), "INSERT INTO lookbook(level, level_name, date, model, player_name, items, player_score, opponent_score, "
               "won) VALUES(1, printf('%.300c', 'L'), '2026-12-23 10:00', 0, printf('%.1048576c', 'n'), '', 1, 2, 0)");
  Log log;
  LookbookSqliteStore store(f.db());
  ASSERT_EQ(store.looks().size(), 2u) << log.all();
  // Overlong text is shortened, not refused: the player name goes from 1048576 characters to 16,
  // the level name from 300 to 64.
  EXPECT_EQ(store.looks()[0].playerName, std::string(16, 'n'));
  EXPECT_EQ(store.looks()[0].levelName, std::string(64, 'L'));
  EXPECT_EQ(log.count("skipped"), 0) << log.all();
  expectSettings(f.str());
}
