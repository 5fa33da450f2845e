#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/TableSettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Timing of a SqliteSettingsStore's retries.
struct SqliteStoreOptions {
  /// How long opening waits for a file another program holds locked before the run goes on without saving.
  double openRetrySeconds = 2.0;
  /// Least time between two attempts to save again after a failed one (a failed attempt can stall a frame).
  double retryIntervalSeconds = 1.0;
  /// Told each time opening finds the file held by another program, before it waits and tries
  /// again (a test lets the file go here, at a moment it knows the store is waiting).
  std::function<void()> onBusyAtOpen = nullptr;
};

/// Settings store saved in `settings.db` (SQLite, WAL) under a data folder, with a memory table in front.
///
/// Reads never touch the database after opening. Flush writes the changes since the last flush in
/// one transaction. A corrupt file is moved aside, after every row that still reads was copied
/// into a fresh one. A file that reads but cannot be written shows its values and keeps changes
/// in memory until it can be written; a file that cannot be read at all (locked past the start,
/// a directory, unreadable) leaves the run without saving, and the file is never written over
/// with values the game never read. Main thread only.
class SqliteSettingsStore : public TableSettingsStore {
 public:
  /// How the store stands with its file.
  enum class State {
    Saving,     ///< open, or failing to save now and retrying
    ReadOnly,   ///< the file's values are shown; changes wait in memory until it can be written
    NotSaving,  ///< the file could not be read; nothing is written for the rest of the run
  };

  /// Opens (or creates) `settings.db` in dataDir; never throws, falls back to memory on faults.
  explicit SqliteSettingsStore(const std::string& dataDir, SqliteStoreOptions options = {});
  /// Flushes pending changes and closes the database.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  void DeleteAll() override;
  void Flush() override;

  /// Path of the database file.
  const std::string& path() const { return _path; }
  /// True while the database is open (false while running from memory after a fault).
  bool isOpen() const { return _db != nullptr; }
  /// True while changes wait for a successful flush.
  bool hasPendingChanges() const { return _pendingClear || !_pending.empty(); }
  /// How the store stands with its file.
  State state() const { return _state; }
  /// False when the run goes on without saving.
  bool canSave() const { return _state != State::NotSaving; }
  /// What to tell the player when the run goes on without saving; empty otherwise.
  const std::string& notice() const { return _notice; }
  /// True when the path holds something that is not a settings file of the game's (a FIFO, a
  /// device, a socket, a folder, another program's database): nothing may open it for writing.
  bool fileRefused() const { return _refused; }

 private:
  enum class Outcome { Ok, Corrupt, Busy, ReadOnly, Full, Unwritable, NotOurs };

  void changed(const std::string& key, std::optional<SettingsValue> value) override;
  Outcome open(bool loadRows);
  Outcome loadRows();
  int readRows(sqlite3* db, const char* sql, int& skipped);
  bool loadSnapshot();
  Outcome writePending();
  void flush(bool force);
  void close();
  bool moveAside();
  bool recoverFromCorruption();
  Outcome fail(int rc);
  Outcome classify(int rc) const;
  std::string readOnlyPart() const;
  bool diskFull() const;
  void reportFault(Outcome outcome, const std::string& what);
  void stopSaving(const std::string& reason, const std::string& notice);
  void reportUnsaved();
  std::string refusal() const;
  std::string foreignTable();
  void rememberFile();
  bool fileWentAway() const;
  void startAgainAfterLoss();

  SqliteStoreOptions _options;
  State _state = State::Saving;
  std::string _notice;
  // The database's own words for the last failure, taken before anything else can replace them.
  std::string _lastError;
  double _nextRetry = 0.0;

  std::string _dataDir;
  std::string _path;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _deleteOne = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;

  // Key -> new value, or none for a deletion; applied after a whole-table clear when _pendingClear.
  std::unordered_map<std::string, std::optional<SettingsValue>> _pending;
  bool _pendingClear = false;
  // The file's rows have been read into the table (a store that opened late merges them then).
  bool _loaded = false;
  // Rows of the file that could not be read; DeleteAll must still clear them.
  bool _unreadableRows = false;
  std::set<Outcome> _reported;
  // Set once the path held something that is not the game's settings file.
  bool _refused = false;
  // What else sits in a database that is not only the game's; named in the log.
  std::string _foreign;
  // Device and inode of the file the connection has open, to notice it deleted or replaced.
  bool _haveIdentity = false;
  unsigned long long _device = 0;
  unsigned long long _inode = 0;
};

}  // namespace platform
