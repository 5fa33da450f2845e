#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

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
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // absent or unreadable: opening it tells which
  char head[16] = {};
  in.read(head, sizeof head);
  const std::streamsize got = in.gcount();
  return got == 0 || (got == 16 && std::memcmp(head, kHeader, 16) == 0);
}

void finalize(sqlite3_stmt*& stmt) {
  sqlite3_finalize(stmt);
  stmt = nullptr;
}

// Runs a statement that returns no rows to completion and resets it for reuse.
int runOnce(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& dataDir)
    : _dataDir(dataDir), _path((std::filesystem::path(dataDir) / "settings.db").string()) {
  std::error_code ec;
  std::filesystem::create_directories(_dataDir, ec);
  Outcome outcome = open(true);
  if (outcome == Outcome::Corrupt) {
    if (recoverFromCorruption()) return;
    outcome = Outcome::Unwritable;
  }
  if (outcome != Outcome::Ok) {
    close();
    reportFault(outcome, "cannot open");
  }
}

SqliteSettingsStore::~SqliteSettingsStore() {
  Flush();
  close();
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  if (_table.set(key, static_cast<std::int32_t>(value))) markChanged(key, static_cast<std::int32_t>(value));
}

void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
  if (_table.set(key, value)) markChanged(key, value);
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  if (_table.set(key, value)) markChanged(key, value);
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  if (_table.erase(key)) markChanged(key, std::nullopt);
}

void SqliteSettingsStore::DeleteAll() {
  const bool hadValues = _table.clear();
  if (!hadValues && _pending.empty() && !_unreadableRows) return;
  _pending.clear();
  _pendingClear = true;
}

void SqliteSettingsStore::markChanged(const std::string& key, std::optional<SettingsValue> value) {
  _pending[key] = std::move(value);
}

void SqliteSettingsStore::Flush() {
  if (!hasPendingChanges()) return;

  if (!_db) {
    // Running from memory after a fault: try the file again, merging its rows if it was never read.
    Outcome outcome = open(!_loaded);
    if (outcome == Outcome::Corrupt) {
      if (!recoverFromCorruption()) return;
    } else if (outcome != Outcome::Ok) {
      close();
      reportFault(outcome, "cannot open");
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
    if (!_reported.empty()) {
      logMessage("settings store: " + _path + ": saving again");
      _reported.clear();
    }
    return;
  }
  reportFault(outcome, "cannot save");
  // A busy database is still a good connection; any other write fault reopens on the next flush,
  // which also picks up a disk that became writable or a file that was replaced meanwhile.
  if (outcome != Outcome::Busy) close();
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
    default:
      return Outcome::Unwritable;
  }
}

void SqliteSettingsStore::reportFault(Outcome outcome, const std::string& what) {
  // One line per kind of fault until saving works again, so a full disk does not flood the log.
  if (!_reported.insert(outcome).second) return;
  std::string reason = _db ? sqlite3_errmsg(_db) : "the file cannot be created or opened";
  std::string detail;
  switch (outcome) {
    case Outcome::Busy:
      detail = "the database is busy (is another copy running?)";
      break;
    case Outcome::Corrupt:
      detail = "the database is unreadable";
      break;
    default:
      detail = "the disk is read-only, full or unavailable";
      break;
  }
  logMessage("settings store: " + _path + ": " + what + ": " + detail + " (" + reason +
             "); keeping changes in memory and retrying");
}

SqliteSettingsStore::Outcome SqliteSettingsStore::open(bool readRows) {
  // SQLite would discard the WAL of a file it cannot read, so garbage is recognised before it
  // ever opens it: a database is empty or starts with its format header.
  if (!hasDatabaseHeader(_path)) return Outcome::Corrupt;
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  sqlite3_extended_result_codes(_db, 0);
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  // Fixed pragma texts; nothing of the caller's goes into SQL.
  rc = sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  rc = sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return classify(rc);

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(check);
    return classify(rc);
  }
  rc = sqlite3_step(check);
  bool healthy = false;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    healthy = text && std::strcmp(reinterpret_cast<const char*>(text), "ok") == 0;
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return classify(rc);
  if (!healthy) return Outcome::Corrupt;

  rc = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return classify(rc);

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
    if (rc != SQLITE_OK) return classify(rc);
  }
  if (readRows) return loadRows();
  return Outcome::Ok;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::loadRows() {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(_db, "SELECT key, type, value, bits FROM settings", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(select);
    return rc == SQLITE_ERROR ? Outcome::Corrupt : classify(rc);
  }
  int skipped = 0;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const int keyBytes = sqlite3_column_bytes(select, 0);
    const void* keyData = sqlite3_column_blob(select, 0);
    std::string key(keyData ? static_cast<const char*>(keyData) : "", static_cast<std::size_t>(keyBytes));
    // Changes the game made while the file could not be opened win over what the file holds.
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
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) return classify(rc);
  _loaded = true;
  if (skipped > 0) {
    _unreadableRows = true;
    logMessage("settings store: " + _path + ": skipped " + std::to_string(skipped) +
               " unreadable entries");
  }
  return Outcome::Ok;
}

SqliteSettingsStore::Outcome SqliteSettingsStore::writePending() {
  int rc = runOnce(_begin);
  if (rc != SQLITE_OK) return classify(rc);

  auto fail = [&](int code) {
    if (!sqlite3_get_autocommit(_db)) runOnce(_rollback);
    return classify(code);
  };

  if (_pendingClear) {
    rc = runOnce(_deleteAll);
    if (rc != SQLITE_OK) return fail(rc);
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
    if (rc != SQLITE_OK) return fail(rc);
  }
  rc = runOnce(_commit);
  if (rc != SQLITE_OK) return fail(rc);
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
  if (ec && fs::exists(_path)) {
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
  // Closing normally would checkpoint the WAL into the damaged file or delete it; both go aside
  // untouched instead.
  if (_db) sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
