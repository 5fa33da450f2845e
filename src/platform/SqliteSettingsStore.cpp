#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

// Type tags of the `type` column.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Short enough not to stall a frame, long enough to ride out another process's commit.
constexpr int kBusyTimeoutMs = 50;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, bits INTEGER)";

std::string timestampForFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool hasDatabaseHeader(const std::string& path) {
  static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  // Non-blocking, and only a regular file is read: a FIFO swapped in after the type check must
  // not hang the start either.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return true;  // absent or unreadable: opening it tells which
  struct stat st {};
  char head[16] = {};
  ssize_t got = 0;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::read(fd, head, sizeof head);
  ::close(fd);
  return got <= 0 || (got == 16 && std::memcmp(head, kHeader, 16) == 0);
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Tables the game's stores make in the file; anything else belongs to another program.
bool isOurTable(const std::string& name) {
  return name == "settings" || name == "lookbook" || name == "lookbook_meta" || name.rfind("lookbook_aside_", 0) == 0 ||
         name.rfind("sqlite_", 0) == 0;
}

void finalize(sqlite3_stmt*& stmt) {
  sqlite3_finalize(stmt);
  stmt = nullptr;
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs a statement that returns no rows to completion and resets it for reuse.
int runOnce(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& dataDir, SqliteStoreOptions options)
    : _options(options), _dataDir(dataDir), _path((std::filesystem::path(dataDir) / "settings.db").string()) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(_dataDir, ec);
  // Checked by type before anything opens the path: opening a FIFO blocks for ever, and a link
  // must not lead the journal's files somewhere else.
  if (const std::string what = refusal(); !what.empty()) {
    _refused = true;
    stopSaving(_path + " is " + what + ", not a settings file",
               "Something that is not the game's settings file is where it should be. You can play, but this "
               "session will not be kept.");
    return;
  }

  // Another program (a backup, a second copy of the game) may hold the file for a moment at
  // start; waiting a little beats a whole run that cannot save.
  const double deadline = steadySeconds() + _options.openRetrySeconds;
  Outcome outcome = open(true);
  while (outcome == Outcome::Busy && steadySeconds() < deadline) {
    close();
    _table.clear();
    if (_options.onBusyAtOpen) _options.onBusyAtOpen();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    outcome = open(true);
  }
  if (outcome == Outcome::Ok) return;
  if (outcome == Outcome::NotOurs) {
    close();
    _table.clear();
    _refused = true;
    stopSaving(_path + " holds tables of another program (" + _foreign + "), not a settings file",
               "The game's settings file belongs to another program. You can play, but this session will not be "
               "kept.");
    return;
  }
  if (outcome == Outcome::Corrupt) {
    if (recoverFromCorruption()) return;
    stopSaving(_path + " is damaged and stays where it is",
               "The game's settings file is damaged and cannot be replaced. You can play, but this session will not be kept.");
    return;
  }
  close();
  _table.clear();
  const std::string reason = _lastError;

  if (!fs::exists(_path, ec)) {
    // Nothing saved to lose: run from memory and create the file once the folder allows it.
    reportFault(outcome, "cannot open");
    return;
  }
  if (outcome == Outcome::Busy) {
    stopSaving(_path + " is locked by another program (" + reason + ")",
               "Another program is using the game's settings file. You can play, but this session will not be kept.");
    return;
  }
  if (loadSnapshot()) {
    _state = State::ReadOnly;
    reportFault(outcome == Outcome::Full ? Outcome::Full : Outcome::ReadOnly, "cannot open for writing");
    return;
  }
  stopSaving(_path + " cannot be read (" + (_lastError.empty() ? reason : _lastError) + ")",
             "The game's settings file cannot be read. You can play, but this session will not be kept.");
}

SqliteSettingsStore::~SqliteSettingsStore() {
  flush(true);
  close();
  reportUnsaved();
}

void SqliteSettingsStore::stopSaving(const std::string& reason, const std::string& notice) {
  _state = State::NotSaving;
  _notice = notice;
  logMessage("settings store: " + reason + "; the game runs without saving and leaves the file as it is");
}

void SqliteSettingsStore::reportUnsaved() {
  if (!hasPendingChanges()) return;
  std::vector<std::string> keys;
  for (const auto& [key, value] : _pending) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  // The log names what was lost; a long list is cut, not the line made endless.
  constexpr std::size_t kShown = 20;
  std::string list = _pendingClear ? "(every key deleted)" : "";
  for (std::size_t i = 0; i < keys.size() && i < kShown; ++i) list += (list.empty() ? "" : ", ") + keys[i];
  if (keys.size() > kShown) list += ", and " + std::to_string(keys.size() - kShown) + " more";
  logMessage("settings store: " + _path + ": not saved at quit (" + std::to_string(keys.size()) + "): " + list);
}

void SqliteSettingsStore::DeleteAll() {
  const bool hadValues = _table.clear();
  if (!hadValues && _pending.empty() && !_unreadableRows) return;
  _pending.clear();
  _pendingClear = true;
}

void SqliteSettingsStore::changed(const std::string& key, std::optional<SettingsValue> value) {
  _pending[key] = std::move(value);
}

void SqliteSettingsStore::Flush() { flush(false); }

void SqliteSettingsStore::flush(bool force) {
  if (_state == State::NotSaving) return;
  // A quit checks too, so values held since a deletion are kept even when the last frames changed none.
  if ((force || hasPendingChanges()) && fileWentAway()) startAgainAfterLoss();
  if (!hasPendingChanges()) return;
  // After a failure the next attempts are spaced out: each one may wait on a lock or reopen the file.
  const double now = steadySeconds();
  if (!force && now < _nextRetry) return;

  if (!_db) {
    // Running from memory after a fault: try the file again, merging its rows if it was never read.
    Outcome outcome = open(!_loaded);
    if (outcome == Outcome::Corrupt) {
      if (!recoverFromCorruption()) return;
    } else if (outcome != Outcome::Ok) {
      close();
      if (outcome == Outcome::NotOurs) _lastError = "the file holds tables of another program (" + _foreign + ")";
      reportFault(outcome, "cannot save");
      _nextRetry = now + _options.retryIntervalSeconds;
      return;
    }
  }

  Outcome outcome = writePending();
  if (outcome == Outcome::Corrupt) {
    if (!recoverFromCorruption()) return;
    outcome = writePending();
  }
  if (outcome == Outcome::Ok) {
    ++_transactions;
    _pending.clear();
    if (_pendingClear) _unreadableRows = false;
    _pendingClear = false;
    _state = State::Saving;
    _nextRetry = 0.0;
    if (!_reported.empty()) {
      logMessage("settings store: " + _path + ": saving again");
      _reported.clear();
    }
    return;
  }
  reportFault(outcome, "cannot save");
  _nextRetry = now + _options.retryIntervalSeconds;
  // A busy database is still a good connection; any other write fault reopens on the next flush,
  // which also picks up a disk that became writable or a file that was replaced meanwhile.
  if (outcome != Outcome::Busy) close();
}

SqliteSettingsStore::Outcome SqliteSettingsStore::fail(int rc) {
  // Read now: a rollback or the next call would replace the message with its own.
  _lastError = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
  return classify(rc);
}

SqliteSettingsStore::Outcome SqliteSettingsStore::classify(int rc) const {
  switch (rc & 0xff) {
    case SQLITE_OK:
      return Outcome::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return Outcome::Corrupt;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Outcome::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      // With the folder and the file writable, it is the file's own header that refuses writes
      // (a format version newer than this build writes): damaged as far as the game can tell.
      return readOnlyPart().empty() ? Outcome::Corrupt : Outcome::ReadOnly;
    case SQLITE_FULL:
      return Outcome::Full;
    default:
      // The database reports a failed write as an I/O error; the folder tells which one it was.
      if (diskFull()) return Outcome::Full;
      return readOnlyPart().empty() ? Outcome::Unwritable : Outcome::ReadOnly;
  }
}

bool SqliteSettingsStore::diskFull() const {
  struct statvfs fs {};
  if (statvfs(_dataDir.c_str(), &fs) != 0) return false;
  // Less than a few pages left counts as full: the journal needs room to grow in page steps.
  return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < 64 * 1024;
}

std::string SqliteSettingsStore::readOnlyPart() const {
  // The folder matters as much as the file: the journal files are created next to it.
  if (access(_dataDir.c_str(), W_OK) != 0 && errno != ENOENT) return _dataDir;
  if (access(_path.c_str(), W_OK) != 0 && errno != ENOENT) return _path;
  return {};
}

void SqliteSettingsStore::reportFault(Outcome outcome, const std::string& what) {
  // One line per kind of fault until saving works again, so a full disk does not flood the log.
  if (!_reported.insert(outcome).second) return;
  const std::string reason = _lastError.empty() ? "the file cannot be created or opened" : _lastError;
  std::string line;
  switch (outcome) {
    case Outcome::Busy:
      line = _path + ": " + what + ": the database is busy, locked by another program (is another copy running?)";
      break;
    case Outcome::Corrupt:
      line = _path + ": " + what + ": the database is unreadable";
      break;
    case Outcome::ReadOnly: {
      const std::string part = readOnlyPart();
      line = "cannot save: " + (part.empty() ? _path : part) + " is read-only";
      break;
    }
    case Outcome::Full:
      line = _path + ": " + what + ": the disk is full";
      break;
    default:
      line = _path + ": " + what + ": the file cannot be written";
      break;
  }
  logMessage("settings store: " + line + " (" + reason + "); keeping changes in memory and retrying");
}

SqliteSettingsStore::Outcome SqliteSettingsStore::open(bool readRows) {
  // SQLite would discard the WAL of a file it cannot read, so garbage is recognised before it
  // ever opens it: a database is empty or starts with its format header.
  if (const std::string what = refusal(); !what.empty()) {
    _lastError = _path + " is " + what;
    return Outcome::Unwritable;
  }
  if (!hasDatabaseHeader(_path)) return Outcome::Corrupt;
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Before the first write (the journal mode is one): another program's database is left exactly as it is.
  _foreign = foreignTable();
  if (!_foreign.empty()) return Outcome::NotOurs;
  // A file the process may not write opens read-only without a word; saving would fail later.
  if (sqlite3_db_readonly(_db, "main") == 1) {
    _lastError = "the file is read-only";
    return classify(SQLITE_READONLY);
  }
  sqlite3_extended_result_codes(_db, 0);
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  // Past a good open, a plain error from these fixed statements comes from the file's content
  // (an unsupported format number, a schema of another shape): it is garbage, not a fault of the disk.
  auto failContent = [this](int code) {
    const Outcome outcome = fail(code);
    return (code & 0xff) == SQLITE_ERROR ? Outcome::Corrupt : outcome;
  };

  // Fixed pragma texts; nothing of the caller's goes into SQL.
  rc = sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failContent(rc);
  rc = sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failContent(rc);

  // The full check, not the quick one: an index that disagrees with its table passes the quick
  // check, and then a saved value lands in a second row that reads back as the old one. The
  // table is small, so the full check costs milliseconds once a run.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(_db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(check);
    return failContent(rc);
  }
  rc = sqlite3_step(check);
  bool healthy = false;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    healthy = text && std::strcmp(reinterpret_cast<const char*>(text), "ok") == 0;
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return failContent(rc);
  if (!healthy) return Outcome::Corrupt;

  rc = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failContent(rc);

  struct Prepared {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Prepared statements[] = {
      {&_begin, "BEGIN IMMEDIATE"},
      {&_commit, "COMMIT"},
      {&_rollback, "ROLLBACK"},
      {&_upsert,
       "INSERT INTO settings(key, type, value, bits) VALUES(?1, ?2, ?3, ?4) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, "
       "bits = excluded.bits"},
      {&_deleteOne, "DELETE FROM settings WHERE key = ?1"},
      {&_deleteAll, "DELETE FROM settings"},
  };
  for (const Prepared& p : statements) {
    rc = sqlite3_prepare_v2(_db, p.sql, -1, p.stmt, nullptr);
    // A table of another shape fails here; it is not ours to read, so it goes aside like garbage.
    if (rc == SQLITE_ERROR) return Outcome::Corrupt;
    if (rc != SQLITE_OK) return fail(rc);
  }
  rememberFile();
  if (readRows) return loadRows();
  return Outcome::Ok;
}

std::string SqliteSettingsStore::refusal() const {
  struct stat st {};
  // Absent is fine (a fresh file is made); anything else opening cannot read it tells.
  if (::lstat(_path.c_str(), &st) == 0) {
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::stat(_path.c_str(), &st) != 0) return "a link to nothing";
    if (!S_ISREG(st.st_mode)) return std::string(link ? "a link to " : "") + kindOf(st.st_mode);
  }
  // The journal's files are opened by name too, and would block or lead elsewhere the same way.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (::lstat((_path + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return std::string("a file whose ") + suffix + " is " + kindOf(st.st_mode);
  }
  return {};
}

std::string SqliteSettingsStore::foreignTable() {
  sqlite3_stmt* list = nullptr;
  std::string foreign;
  // Reading the schema writes nothing; an unreadable schema is left to the checks that follow.
  if (sqlite3_prepare_v2(_db, "SELECT tbl_name FROM sqlite_master", -1, &list, nullptr) == SQLITE_OK) {
    while (sqlite3_step(list) == SQLITE_ROW) {
      const unsigned char* name = sqlite3_column_text(list, 0);
      const std::string table = name ? reinterpret_cast<const char*>(name) : "";
      if (!isOurTable(table)) {
        foreign = "\"" + table.substr(0, 64) + "\"";
        break;
      }
    }
  }
  sqlite3_finalize(list);
  return foreign;
}

void SqliteSettingsStore::rememberFile() {
  struct stat st {};
  _haveIdentity = ::stat(_path.c_str(), &st) == 0;
  _device = st.st_dev;
  _inode = st.st_ino;
}

bool SqliteSettingsStore::fileWentAway() const {
  if (!_haveIdentity) return false;
  struct stat st {};
  if (::stat(_path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return st.st_dev != _device || st.st_ino != _inode;
}

void SqliteSettingsStore::startAgainAfterLoss() {
  // The connection would go on writing to a file no one can open again. Everything the game
  // holds goes into a fresh file where the old one was, so nothing shown since is lost.
  logMessage("settings store: " + _path + " was deleted or replaced while the game ran; making the folder again " +
             "and writing every value the game holds (" + std::to_string(_table.entries().size()) +
             ") into a fresh file");
  close();
  _haveIdentity = false;
  std::error_code ec;
  std::filesystem::create_directories(_dataDir, ec);
  _loaded = true;
  _unreadableRows = false;
  _pendingClear = true;
  _pending.clear();
  for (const auto& [key, value] : _table.entries()) _pending[key] = value;
  _nextRetry = 0.0;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::loadRows() {
  int skipped = 0;
  const int rc = readRows(_db, "SELECT key, type, value, bits FROM settings", skipped);
  if (rc != SQLITE_DONE) return rc == SQLITE_ERROR ? Outcome::Corrupt : classify(rc);
  _loaded = true;
  if (skipped > 0) {
    _unreadableRows = true;
    logMessage("settings store: " + _path + ": skipped " + std::to_string(skipped) +
               " unreadable entries");
  }
  return Outcome::Ok;
}

int SqliteSettingsStore::readRows(sqlite3* db, const char* sql, int& skipped) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    _lastError = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return rc;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const int keyBytes = sqlite3_column_bytes(select, 0);
    const void* keyData = sqlite3_column_blob(select, 0);
    std::string key(keyData ? static_cast<const char*>(keyData) : "", static_cast<std::size_t>(keyBytes));
    // Changes the game made since it read the file win over what the file holds. The game only
    // runs ahead of a file it has read, or of one that did not exist when it started.
    if (_table.has(key) || _pending.count(key) || _pendingClear) continue;

    const int type = sqlite3_column_int(select, 1);
    std::optional<SettingsValue> value;
    if (type == kTypeInt && sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        value = static_cast<std::int32_t>(v);
    } else if (type == kTypeFloat && sqlite3_column_type(select, 3) == SQLITE_INTEGER) {
      // The bit pattern is the value of record; the REAL column is only for people reading the file.
      const std::uint32_t bits = static_cast<std::uint32_t>(sqlite3_column_int64(select, 3));
      float f;
      std::memcpy(&f, &bits, sizeof f);
      value = f;
    } else if (type == kTypeString) {
      const int bytes = sqlite3_column_bytes(select, 2);
      const void* data = sqlite3_column_blob(select, 2);
      value = std::string(data ? static_cast<const char*>(data) : "", static_cast<std::size_t>(bytes));
    }
    if (value) {
      _table.set(key, std::move(*value));
    } else {
      ++skipped;
    }
  }
  if (rc != SQLITE_DONE) _lastError = sqlite3_errmsg(db);
  sqlite3_finalize(select);
  return rc;
}

bool SqliteSettingsStore::loadSnapshot() {
  // A file that reads but cannot be written (a read-only folder or mount, another user's file)
  // cannot always be opened where it lies: its journal needs files next to it. A private copy,
  // journal included, reads the same rows.
  namespace fs = std::filesystem;
  std::error_code ec;
  std::random_device rd;
  const fs::path copyDir = fs::temp_directory_path(ec) / ("velmora-settings-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(rd()));
  if (ec || !fs::create_directories(copyDir, ec)) {
    _lastError = "no private folder to read a copy in";
    return false;
  }
  const fs::path copy = copyDir / "settings.db";
  bool ok = fs::copy_file(_path, copy, ec);
  if (!ok) _lastError = "cannot copy the file: " + ec.message();
  if (ok && fs::exists(_path + "-wal", ec)) fs::copy_file(_path + "-wal", copy.string() + "-wal", ec);

  sqlite3* db = nullptr;
  if (ok && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    _lastError = sqlite3_errmsg(db);
    ok = false;
  }
  if (ok) {
    int skipped = 0;
    ok = readRows(db, "SELECT key, type, value, bits FROM settings", skipped) == SQLITE_DONE;
    if (!ok) _table.clear();
    if (ok && skipped > 0) {
      _unreadableRows = true;
      logMessage("settings store: " + _path + ": skipped " + std::to_string(skipped) + " unreadable entries");
    }
  }
  sqlite3_close(db);
  fs::remove_all(copyDir, ec);
  if (ok) _loaded = true;
  return ok;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::writePending() {
  int rc = runOnce(_begin);
  if (rc != SQLITE_OK) return fail(rc);

  auto failed = [&](int code) {
    const Outcome outcome = fail(code);
    if (!sqlite3_get_autocommit(_db)) runOnce(_rollback);
    return outcome;
  };

  if (_pendingClear) {
    rc = runOnce(_deleteAll);
    if (rc != SQLITE_OK) return failed(rc);
  }
  for (const auto& [key, value] : _pending) {
    sqlite3_stmt* stmt = value ? _upsert : _deleteOne;
    // SQLITE_STATIC: the key and string live in _pending until the step below has finished.
    sqlite3_bind_blob(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_int(stmt, 2, kTypeInt);
        sqlite3_bind_int64(stmt, 3, *i);
        sqlite3_bind_null(stmt, 4);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        std::uint32_t bits;
        std::memcpy(&bits, f, sizeof bits);
        sqlite3_bind_int(stmt, 2, kTypeFloat);
        // SQLite turns NaN into NULL, so only finite numbers go in the readable column.
        if (std::isfinite(*f)) {
          sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        } else {
          sqlite3_bind_null(stmt, 3);
        }
        sqlite3_bind_int64(stmt, 4, static_cast<sqlite3_int64>(bits));
      } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_int(stmt, 2, kTypeString);
        // A non-null pointer keeps an empty string a zero-length blob rather than NULL.
        sqlite3_bind_blob64(stmt, 3, s.data(), s.size(), SQLITE_STATIC);
        sqlite3_bind_null(stmt, 4);
      }
    }
    rc = runOnce(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_OK) return failed(rc);
  }
  rc = runOnce(_commit);
  if (rc != SQLITE_OK) return failed(rc);
  return Outcome::Ok;
}

void SqliteSettingsStore::close() {
  for (sqlite3_stmt** stmt : {&_begin, &_commit, &_rollback, &_upsert, &_deleteOne, &_deleteAll})
    finalize(*stmt);
  if (_db) {
    sqlite3_close(_db);
    _db = nullptr;
  }
}

bool SqliteSettingsStore::moveAside() {
  namespace fs = std::filesystem;
  const std::string base = _path + ".corrupt-" + timestampForFileName();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  fs::rename(_path, target, ec);
  if (ec && fs::exists(_path, ec)) {
    if (_reported.count(Outcome::Corrupt)) return false;
    logMessage("settings store: " + _path + " is unreadable and cannot be moved aside (" +
               ec.message() + "); running from memory");
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = _path + suffix;
    if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
  }
  logMessage("settings store: " + _path + " is unreadable; moved aside to " + target +
             " and starting fresh");
  return true;
}

bool SqliteSettingsStore::recoverFromCorruption() {
  if (_db) {
    // A damaged page seldom takes every row with it: the table is read past its indexes, from
    // both ends, so only the rows on the damaged pages are lost.
    const std::size_t before = _table.entries().size();
    int skipped = 0;
    readRows(_db, "SELECT key, type, value, bits FROM settings NOT INDEXED", skipped);
    readRows(_db, "SELECT key, type, value, bits FROM settings NOT INDEXED ORDER BY rowid DESC", skipped);
    const std::size_t recovered = _table.entries().size() - before;
    if (recovered > 0)
      logMessage("settings store: " + _path + " is damaged; recovered " + std::to_string(recovered) +
                 " readable entries");
    // Closing normally would checkpoint the WAL into the damaged file or delete it; both go aside
    // untouched instead.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  close();
  if (!moveAside()) {
    _reported.insert(Outcome::Corrupt);
    return false;
  }
  const Outcome outcome = open(false);
  if (outcome != Outcome::Ok) {
    close();
    reportFault(outcome, "cannot start a fresh database");
    return false;
  }
  // The fresh file is empty: everything the memory table holds has to be written again.
  _loaded = true;
  _unreadableRows = false;
  _pendingClear = false;
  _pending.clear();
  for (const auto& [key, value] : _table.entries()) _pending[key] = value;
  return true;
}

}  // namespace platform
