#pragma once
#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

#include "looks/LookbookStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

/// A lookbook kept in tables of its own in the settings database (`lookbook`, and its schema
/// version in `lookbook_meta`), beside the settings table, which it never touches.
///
/// Each look is written in one transaction with the trim to the newest kKept. A look that cannot
/// be written now (the file busy, read-only or on a full disk) is shown all the same, kept in
/// memory and written on a later try, at most once a second. A row that does not read as a look
/// is skipped with a log line naming its id; a table of another shape or version is renamed
/// aside, never dropped, and a fresh one started. Main thread only.
class LookbookSqliteStore : public LookbookStore {
 public:
  /// The schema version this build reads and writes.
  static constexpr int kSchemaVersion = 1;

  /// Opens the lookbook in the database at path (normally the settings store's file), creating
  /// its tables when missing; never throws, and runs from memory when the file cannot be opened.
  explicit LookbookSqliteStore(std::string path, double retryIntervalSeconds = 1.0);
  /// Writes what waits, if it can, and closes the database.
  ~LookbookSqliteStore() override;
  LookbookSqliteStore(const LookbookSqliteStore&) = delete;
  LookbookSqliteStore& operator=(const LookbookSqliteStore&) = delete;

  bool add(LookRecord look) override;
  const std::vector<LookRecord>& looks() const override { return _looks; }
  void refresh() override;
  int unsaved() const override { return static_cast<int>(_pending.size()); }

  /// The database file.
  const std::string& path() const { return _path; }
  /// True while the database is open for writing.
  bool isOpen() const { return _db != nullptr && !_readOnly; }

 private:
  enum class Outcome { Ok, Busy, ReadOnly, Full, Corrupt, Unwritable };

  bool open();
  bool openForReading();
  void close();
  void rememberFile();
  bool fileChanged() const;
  bool ensureSchema(bool& created);
  bool setTableAside(const std::string& why);
  bool prepare();
  void readRows();
  bool writePending(bool force);
  Outcome insert(LookRecord& look);
  Outcome classify(int rc) const;
  void report(Outcome outcome);

  std::string _path;
  double _retryInterval;
  double _nextTry = 0;
  sqlite3* _db = nullptr;
  bool _readOnly = false;
  dev_t _device = 0;
  ino_t _inode = 0;
  sqlite3_stmt* _insert = nullptr;
  sqlite3_stmt* _trim = nullptr;
  sqlite3_stmt* _select = nullptr;

  // Shown looks, newest first: the waiting ones, then the file's.
  std::vector<LookRecord> _looks;
  // Looks not yet written, oldest first.
  std::vector<LookRecord> _pending;
  std::set<Outcome> _reported;
  std::set<int64_t> _skippedLogged;
  std::string _lastError;
};

/// The items column of a look: `category:position` pairs joined by `;` ("dress:2;shoes:0"), empty for none.
std::string encodeLookItems(const std::vector<LookItem>& items);
/// Reads an items column strictly (every pair well formed, each category once); false when it does not.
bool decodeLookItems(const std::string& text, std::vector<LookItem>& items);

}  // namespace velmora
