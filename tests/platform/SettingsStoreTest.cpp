/*
 * Checks a settings store through the interface shared by its two implementations, then checks
 * what the SQLite one leaves on disk. The parameterised tests run the same steps on both stores.
 * The others follow one pattern: one instance sets values and calls Flush, and a later instance on
 * the same folder shows what reached the file. Several first put an obstacle in the way, such as a
 * killed process, damaged bytes, a missing folder or a lock held elsewhere, and count transactions
 * and log lines to see how the store copes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

#include "PlatformTestSupport.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"

using platform::MemorySettingsStore;
using platform::SettingsStore;
using platform::SqliteSettingsStore;
using platform_test::LogCapture;
using platform_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Both stores must behave alike; the SQLite one is also read back from a fresh instance.
class StoreSemantics : public ::testing::TestWithParam<bool> {
 protected:
  // The fixture owns the folder and outlives the test body, so a store held in a local variable is
  // destroyed before its directory is.
  std::unique_ptr<SettingsStore> make() {
    if (GetParam()) return std::make_unique<SqliteSettingsStore>(dir.str());
    return std::make_unique<MemorySettingsStore>();
  }
  TempDir dir;
};

// Equality cannot check every float here: NaN differs from itself, and -0.0f equals 0.0f.
// Comparing the bit patterns tells these apart, and memcpy reads them without breaking the
// aliasing rules.
std::uint32_t bitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

}  // namespace

TEST_P(StoreSemantics, TypedReadsYieldTheDefaultForAnotherType) {
  auto store = make();
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "text");
  store->SetString("empty", "");

  // Each row reads one key as all three types. The defaults (-1, -1.0f, "def") differ from every
  // stored value, so a default can't pass for a real read: "i" holds 7, yet read as a float it
  // gives -1.0f, not 7.0f. The "empty" row separates a stored empty string from a missing key.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
    bool present;
  };
  const Case cases[] = {
      {"i", 7, -1.0f, "def", true},
      {"f", -1, 2.5f, "def", true},
      {"s", -1, -1.0f, "text", true},
      {"empty", -1, -1.0f, "", true},
      {"missing", -1, -1.0f, "def", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(store->GetString(c.key, "def"), c.asString);
    EXPECT_EQ(store->HasKey(c.key), c.present);
  }

  // A key changes type when written with another one.
  store->SetString("i", "now a string");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("i"), "now a string");

  store->DeleteKey("f");
  EXPECT_FALSE(store->HasKey("f"));
  // Deleting an unknown key must be harmless.
  store->DeleteKey("never there");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("s"));
  EXPECT_FALSE(store->HasKey("i"));
}

TEST_P(StoreSemantics, OneTransactionPerFlushWithChangesAndNoneWithout) {
  auto store = make();
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 0);

  // Three writes before one Flush are saved together, so the count goes from 0 to 1, not to 3.
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetString("c", "x");
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 1);
  store->Flush();
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 1);

  // Writing back the value a key already holds is no change.
  store->SetInt("a", 1);
  // Deleting a key that isn't there leaves nothing to save either.
  store->DeleteKey("missing");
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 1);

  store->DeleteKey("a");
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 2);
  // "b" and "c" are still stored here, so this is a real change and the count reaches 3. The
  // second DeleteAll finds an empty store and commits nothing.
  store->DeleteAll();
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 3);
  store->DeleteAll();
  store->Flush();
  EXPECT_EQ(store->transactionsCommitted(), 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteSettingsStore, ValuesSurviveReopeningExactly) {
  TempDir dir;
  std::string huge(10 * 1024 * 1024, '\0');
  // 131 is odd, so the pattern runs through all 256 byte values (7, 138, 13, ...), zero bytes
  // included, before it repeats.
  for (std::size_t i = 0; i < huge.size(); ++i) huge[i] = static_cast<char>(i * 131 + 7);
  // The zero byte is appended separately because building a string from a literal stops at the
  // first one. A store that treats text as zero-terminated would lose "tail".
  const std::string notUtf8 = std::string("\xff\xfe\x80 bad \xc3") + std::string(1, '\0') + "tail";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  {
    SqliteSettingsStore store(dir.str());
    store.SetString("huge", huge);
    store.SetString("bytes", notUtf8);
    store.SetString("", "empty key");
    store.SetFloat("nan", nan);
    store.SetFloat("inf", inf);
    store.SetFloat("-inf", -inf);
    store.SetFloat("-0", -0.0f);
    // The smallest denormal catches rounding to zero, and one third catches a conversion through
    // too few decimal digits.
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    // The key must be handled as plain data; pasted into a statement's text, its quote would end
    // the literal early.
    store.SetString("quote'; DROP TABLE settings; --", "v");
    store.Flush();
  }
  SqliteSettingsStore store(dir.str());
  EXPECT_EQ(store.GetString("huge"), huge);
  EXPECT_EQ(store.GetString("bytes"), notUtf8);
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_EQ(bitsOf(store.GetFloat("nan", 0.0f)), bitsOf(nan));
  EXPECT_EQ(store.GetFloat("inf"), inf);
  EXPECT_EQ(store.GetFloat("-inf"), -inf);
  EXPECT_EQ(bitsOf(store.GetFloat("-0", 1.0f)), bitsOf(-0.0f));
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetString("quote'; DROP TABLE settings; --"), "v");
}

TEST(SqliteSettingsStore, DeletionsAndDeleteAllReachTheFile) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.str());
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.Flush();
    // "drop" is already in the file by now, so this Flush has to remove a saved row, not just
    // forget a pending write.
    store.DeleteKey("drop");
    store.Flush();
  }
  {
    SqliteSettingsStore store(dir.str());
    EXPECT_TRUE(store.HasKey("keep"));
    EXPECT_FALSE(store.HasKey("drop"));
    // Both steps share one Flush, so their order matters: clearing the file after writing "after"
    // would lose the new value.
    store.DeleteAll();
    store.SetInt("after", 3);
    store.Flush();
  }
  SqliteSettingsStore store(dir.str());
  EXPECT_FALSE(store.HasKey("keep"));
  EXPECT_EQ(store.GetInt("after"), 3);
}

TEST(SqliteSettingsStore, AFlushedValueSurvivesSigkill) {
  TempDir dir;
  // The fork comes before any store is opened, because an SQLite connection must not be carried
  // into a child process.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Heap objects only: the process dies before any destructor could save anything.
    auto* store = new SqliteSettingsStore(dir.str());
    store->SetInt("counter", 4242);
    store->SetString("name", "Ada");
    store->Flush();
    store->SetInt("unflushed", 1);
    // SIGKILL cannot be caught, so no cleanup runs. Were _exit reached instead, the WIFSIGNALED
    // check below would fail.
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  // Waiting also makes sure the child is gone, along with its file locks, before the parent opens
  // the same database.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  SqliteSettingsStore store(dir.str());
  EXPECT_EQ(store.GetInt("counter"), 4242);
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST(SqliteSettingsStore, ACorruptFileIsMovedAsideWithItsWalAndAFreshOneStarted) {
  TempDir dir;
  {
    // Both streams close at the end of this block, so the bytes are in the files before the store
    // opens them.
    std::ofstream db(dir.path() / "settings.db", std::ios::binary);
    db << std::string(4096, 'G') << "this is not a database";
    std::ofstream wal(dir.path() / "settings.db-wal", std::ios::binary);
    wal << "garbage wal";
  }
  LogCapture log;
  {
    SqliteSettingsStore store(dir.str());
    EXPECT_TRUE(store.isOpen());
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 5);
    store.Flush();
    EXPECT_EQ(store.transactionsCommitted(), 1);
  }
  EXPECT_EQ(log.countContaining("moved aside"), 1);

  std::string moved, movedWal;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test.
    // The "-wal" ending then tells the two moved files apart.
    if (name.rfind("settings.db.corrupt-", 0) != 0) continue;
    if (name.size() > 4 && name.substr(name.size() - 4) == "-wal") {
      movedWal = entry.path().string();
    } else {
      moved = entry.path().string();
    }
  }
  ASSERT_FALSE(moved.empty());
  ASSERT_FALSE(movedWal.empty());
  std::ifstream in(moved, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The closing words of the bad file are still there, so it was kept rather than overwritten.
  EXPECT_NE(content.find("this is not a database"), std::string::npos);

  SqliteSettingsStore reopened(dir.str());
  EXPECT_EQ(reopened.GetInt("fresh"), 5);
}

TEST(SqliteSettingsStore, ADatabaseWithDamagedPagesIsMovedAside) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.str());
    // The values alone take 2000 * 40 = 80000 bytes, well beyond the range overwritten below.
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    store.Flush();
  }
  {
    // Scribble over the pages after the first, leaving a valid header.
    std::fstream db(dir.path() / "settings.db", std::ios::binary | std::ios::in | std::ios::out);
    // Opening for both input and output keeps the existing content. The write then covers bytes
    // 4096 to 20479 and leaves the start of the file intact.
    db.seekp(4096);
    db << std::string(16384, '\xff');
  }
  LogCapture log;
  SqliteSettingsStore store(dir.str());
  EXPECT_FALSE(store.HasKey("key1"));
  EXPECT_EQ(log.countContaining("moved aside"), 1);
  store.SetInt("fresh", 1);
  store.Flush();
  EXPECT_EQ(store.transactionsCommitted(), 1);
}

TEST(SqliteSettingsStore, AnUnwritableFolderRunsFromMemoryAndSavesOnceItIsWritable) {
  // A data folder below a regular file cannot be created even by root, unlike a chmod-ed one.
  TempDir dir;
  const fs::path blocker = dir.path() / "blocker";
  std::ofstream(blocker) << "x";
  const std::string dataDir = (blocker / "data").string();

  LogCapture log;
  // A zero retry interval spares the test any waiting between attempts to open the database.
  auto store = std::make_unique<SqliteSettingsStore>(dataDir, platform::SqliteStoreOptions{.retryIntervalSeconds = 0});
  EXPECT_FALSE(store->isOpen());
  store->SetInt("counter", 10);
  store->SetFloat("volume", 0.25f);
  // Five failed flushes must lose nothing and log the fault once, not five times.
  for (int i = 0; i < 5; ++i) store->Flush();
  EXPECT_EQ(store->GetInt("counter"), 10);
  EXPECT_EQ(store->transactionsCommitted(), 0);
  EXPECT_TRUE(store->hasPendingChanges());
  const auto faultLines = log.countContaining("keeping changes in memory");
  EXPECT_EQ(faultLines, 1);

  // The regular file has to go first, since no directory can be created beneath it.
  fs::remove(blocker);
  fs::create_directories(dataDir);
  store->SetInt("later", 3);
  store->Flush();
  // One transaction carries the values set during the fault together with "later".
  EXPECT_EQ(store->transactionsCommitted(), 1);
  EXPECT_FALSE(store->hasPendingChanges());
  store.reset();

  SqliteSettingsStore reopened(dataDir);
  EXPECT_EQ(reopened.GetInt("counter"), 10);
  EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
  EXPECT_EQ(reopened.GetInt("later"), 3);
}

TEST(SqliteSettingsStore, ABusyDatabaseKeepsChangesUntilALaterFlush) {
  TempDir dir;
  SqliteSettingsStore store(dir.str(), {.retryIntervalSeconds = 0});
  store.SetInt("first", 1);
  store.Flush();

  // A second connection takes the write lock, as another running copy of the game would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.path().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and holds it
  // until the COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  store.SetInt("second", 2);
  store.Flush();
  store.Flush();
  // The one transaction is the earlier save of "first"; both flushes under the lock add none.
  EXPECT_EQ(store.transactionsCommitted(), 1);
  EXPECT_TRUE(store.hasPendingChanges());
  EXPECT_EQ(log.countContaining("busy"), 1);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store.Flush();
  EXPECT_EQ(store.transactionsCommitted(), 2);
  EXPECT_EQ(log.countContaining("saving again"), 1);

  SqliteSettingsStore reopened(dir.str());
  EXPECT_EQ(reopened.GetInt("second"), 2);
}
