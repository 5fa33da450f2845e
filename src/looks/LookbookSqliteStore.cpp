#include "looks/LookbookSqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/Log.h"
#include "platform/TextLimit.h"

namespace velmora {
namespace {

// Short enough not to stall a frame, long enough to ride out the settings store's commit.
constexpr int kBusyTimeoutMs = 50;
// Bounds a row must keep to read as a look: texts are shown on a card, items are one per category.
constexpr size_t kMostTextBytes = 256;
// Most characters of a level's name a look keeps (the cards show fewer).
constexpr size_t kLevelNameChars = 64;
constexpr size_t kMostItems = 32;
constexpr size_t kMostCategoryBytes = 32;
// Four digits at most, matching the length decodeLookItems allows before it calls std::stoi.
constexpr int kMostPosition = 9999;

const char* const kCreateMeta =
    "CREATE TABLE IF NOT EXISTS lookbook_meta(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
// AUTOINCREMENT keeps the ids of deleted rows from being used again, so descending id means newest
// first, which both the select and the trim rely on.
const char* const kCreateLooks =
    "CREATE TABLE IF NOT EXISTS lookbook("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, level INTEGER NOT NULL, level_name TEXT NOT NULL, "
    "date TEXT NOT NULL, model INTEGER NOT NULL, player_name TEXT NOT NULL, items TEXT NOT NULL, "
    "player_score INTEGER NOT NULL, opponent_score INTEGER NOT NULL, won INTEGER NOT NULL)";
// readRows addresses these columns by number, 0 to 9, so their order must change in both places
// together.
const char* const kSelect =
    "SELECT id, level, level_name, date, model, player_name, items, player_score, opponent_score, won "
    "FROM lookbook ORDER BY id DESC LIMIT ?1";

// Retry times are compared on the steady clock, so setting the system clock neither shortens nor
// stretches a wait.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs a statement that returns no rows to completion and resets it for reuse.
int runOnce(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  // Folds both successful step results into SQLITE_OK so that callers test a single value; an
  // error code passes through unchanged.
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// One value of one row: the stored type must be the written one, or the row is not a look.
struct RowReader {
  sqlite3_stmt* stmt;
  // The first fault of the row, or empty while all columns read so far are good. readRows reads
  // every column and then tests this once.
  std::string fault;

  std::optional<int64_t> integer(int column, const char* name, int64_t lo, int64_t hi) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return bad(name, "is not a number");
    const int64_t v = sqlite3_column_int64(stmt, column);
    if (v < lo || v > hi) return bad(name, "is out of range");
    return v;
  }
  // A shown text (maxChars given) is cut to its limit; any other text past kMostTextBytes is refused.
  std::optional<std::string> text(int column, const char* name, size_t maxChars = 0) {
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT) return bad(name, "is not text");
    const unsigned char* t = sqlite3_column_text(stmt, column);
    const size_t bytes = static_cast<size_t>(sqlite3_column_bytes(stmt, column));
    const std::string_view whole(t ? reinterpret_cast<const char*>(t) : "", bytes);
    if (maxChars) return platform::boundedText(whole, maxChars);
    if (bytes > kMostTextBytes) return bad(name, "is too long");
    return std::string(whole);
  }
  std::nullopt_t bad(const char* name, const char* why) {
    if (fault.empty()) fault = std::string(name) + " " + why;
    return std::nullopt;
  }
};

bool digits(const std::string& s, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "YYYY-MM-DD HH:MM" with a real month, day, hour and minute.
bool validDate(const std::string& d) {
  // The length is tested first, which makes the fixed indices and the substr calls below valid.
  if (d.size() != 16 || d[4] != '-' || d[7] != '-' || d[10] != ' ' || d[13] != ':') return false;
  if (!digits(d, 0, 4) || !digits(d, 5, 2) || !digits(d, 8, 2) || !digits(d, 11, 2) || !digits(d, 14, 2)) return false;
  const int month = std::stoi(d.substr(5, 2)), day = std::stoi(d.substr(8, 2));
  const int hour = std::stoi(d.substr(11, 2)), minute = std::stoi(d.substr(14, 2));
  // Two digits cannot be negative, so hour and minute need only an upper bound, while month 00 and
  // day 00 must be refused.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59;
}

// Letters, digits and underscore leave out ':' and ';', the separators of the item text, so an
// encoded list splits back in one way only.
bool validCategory(const std::string& c) {
  if (c.empty() || c.size() > kMostCategoryBytes) return false;
  for (char ch : c)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  return true;
}

}  // namespace

// hair at 3 and shoes at 12 become "hair:3;shoes:12"; an empty list becomes empty text. Nothing is
// checked here: add tests each item by decoding it again.
std::string encodeLookItems(const std::vector<LookItem>& items) {
  std::string out;
  for (const LookItem& i : items) {
    if (!out.empty()) out += ';';
    out += i.category + ':' + std::to_string(i.position);
  }
  return out;
}

// Reads the form encodeLookItems writes and refuses everything else. When it returns false, items
// may already hold the pairs before the bad one, so the caller must discard them.
bool decodeLookItems(const std::string& text, std::vector<LookItem>& items) {
  items.clear();
  if (text.empty()) return true;
  size_t start = 0;
  // The last pair leaves by the break below. A trailing separator does not: "hair:3;" moves start
  // to 7, the text's length, and the empty pair there has no colon and is refused.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t colon = pair.find(':');
    if (colon == std::string::npos) return false;
    LookItem item;
    item.category = pair.substr(0, colon);
    const std::string number = pair.substr(colon + 1);
    if (!validCategory(item.category) || number.empty() || number.size() > 4 || !digits(number, 0, number.size()))
      return false;
    item.position = std::stoi(number);
    if (item.position > kMostPosition) return false;
    // A look wears one item per category, so a repeated category makes the whole text invalid.
    for (const LookItem& other : items)
      if (other.category == item.category) return false;
    items.push_back(std::move(item));
    if (items.size() > kMostItems) return false;
    if (end == text.size()) break;
    start = end + 1;
  }
  return true;
}

LookbookSqliteStore::LookbookSqliteStore(std::string path, double retryIntervalSeconds)
    : _path(std::move(path)), _retryInterval(retryIntervalSeconds) {
  // A failed open is no error for the caller: the store starts empty and later calls to refresh or
  // add try again.
  if (open()) readRows();
}

LookbookSqliteStore::~LookbookSqliteStore() {
  // Forced past the retry wait because this is the last chance to save; it needs the connection,
  // so it comes before close.
  writePending(true);
  if (!_pending.empty())
    platform::logMessage("lookbook store: " + _path + ": not saved at quit (" + std::to_string(_pending.size()) +
                         (_pending.size() == 1 ? " look)" : " looks)"));
  close();
}

// Returns true when looks can at least be read, so callers must check _readOnly before writing. It
// closes first, which makes it usable for reopening too.
bool LookbookSqliteStore::open() {
  close();
  _readOnly = false;
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite may open a write-protected file for reading although writing was asked for, so a
  // successful open does not yet prove that it can be written.
  if (rc == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1) rc = SQLITE_READONLY;
  if (rc != SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the message; openForReading closes
    // it.
    _lastError = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    report(classify(rc));
    return openForReading();
  }
  // Plain result codes are needed because ensureSchema and setTableAside compare with SQLITE_ERROR
  // exactly.
  sqlite3_extended_result_codes(_db, 0);
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  rememberFile();

  // Fixed pragma texts; the settings store has usually set the same already.
  exec(_db, "PRAGMA journal_mode=WAL");
  // In WAL mode this syncs at checkpoints and not at each commit: a power cut may lose the latest
  // looks but does not damage the file.
  exec(_db, "PRAGMA synchronous=NORMAL");
  bool created = false;
  // A folder that refuses the journal, or another copy holding the write lock, fails here.
  if (!ensureSchema(created)) return openForReading();
  if (!prepare()) {
    // Reached when the version matches but the columns do not. The table goes aside, a new one is
    // made, and the statements get one more try before the store gives up.
    if (!setTableAside("its columns are not the lookbook's") || !ensureSchema(created) || !prepare()) {
      close();
      return false;
    }
  }
  // A fresh table in a file the game was already saving to (the old file went aside as damaged):
  // the looks shown so far are written again, so the player keeps them.
  if (created && !_looks.empty()) {
    // Reversed to oldest first, so that writing them again gives rising ids in the original order.
    std::vector<LookRecord> carried(_looks.rbegin(), _looks.rend());
    std::vector<LookRecord> waiting;
    // Looks with id 0 are in _pending already and would be written twice. With shown ids 0, 8, 7,
    // the new order is 7, 8, then the pending look.
    for (LookRecord& l : carried)
      if (l.id != 0) waiting.push_back(std::move(l));
    for (LookRecord& l : _pending) waiting.push_back(std::move(l));
    _pending = std::move(waiting);
  }
  return true;
}

bool LookbookSqliteStore::openForReading() {
  // A file that cannot be written may still be read: the player sees the looks kept so far. In a
  // folder that refuses the journal's files the file is read as it lies on disk (a journal left
  // by a killed run is then not seen; the next writable run takes it in).
  close();
  const std::string dir = std::filesystem::path(_path).parent_path().string();
  // A bare file name has an empty parent path, which stands for the current folder.
  const bool folderWritable = access(dir.empty() ? "." : dir.c_str(), W_OK) == 0;
  std::string name = _path;
  int flags = SQLITE_OPEN_READONLY;
  if (!folderWritable) {
    name = "file:";
    // The path becomes part of a URI, where a space, '?' or '%' would be misread. Each byte
    // outside the plain set is written as two hex digits: a space is 32, so hex[2] and hex[0] give
    // "%20".
    for (unsigned char c : _path) {
      if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
        name += static_cast<char>(c);
      } else {
        static const char* hex = "0123456789ABCDEF";
        name += '%';
        name += hex[c >> 4];
        name += hex[c & 15];
      }
    }
    // Tells SQLite that the file will not change, so it takes no locks and needs no journal files
    // beside it.
    name += "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  if (sqlite3_open_v2(name.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    close();
    return false;
  }
  // Set before prepare, which then skips the two writing statements.
  _readOnly = true;
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  rememberFile();
  if (!prepare()) {
    close();
    return false;
  }
  return true;
}

void LookbookSqliteStore::close() {
  // Statements are finalized before the connection closes, since sqlite3_close refuses while one
  // is left. Finalizing null does nothing, so closing twice is harmless.
  for (sqlite3_stmt** s : {&_insert, &_trim, &_select}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

// Device and inode together identify the file itself; the path stays the same when another file
// takes its place.
void LookbookSqliteStore::rememberFile() {
  struct stat st {};
  if (::stat(_path.c_str(), &st) != 0) return;
  _device = st.st_dev;
  _inode = st.st_ino;
}

bool LookbookSqliteStore::fileChanged() const {
  // The settings store moves a damaged file aside and starts a fresh one: this connection would
  // go on writing to the file that went aside.
  struct stat st {};
  // A missing file counts as changed, so the next permitted attempt opens the path again and can
  // create it.
  if (::stat(_path.c_str(), &st) != 0) return true;
  return st.st_dev != _device || st.st_ino != _inode;
}

bool LookbookSqliteStore::ensureSchema(bool& created) {
  created = false;
  // Takes the write lock at once, so no other connection can create or change the tables between
  // the checks below and the commit.
  int rc = exec(_db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    _lastError = sqlite3_errmsg(_db);
    report(classify(rc));
    return false;
  }
  // The message is copied before the rollback, which would replace it. Some errors end the
  // transaction by themselves, and the autocommit test avoids a second rollback then.
  auto failed = [&](int code) {
    _lastError = sqlite3_errmsg(_db);
    if (!sqlite3_get_autocommit(_db)) exec(_db, "ROLLBACK");
    report(classify(code));
    return false;
  };

  rc = exec(_db, kCreateMeta);
  if (rc != SQLITE_OK) return failed(rc);

  // The version of the table as written; a table without one, or of another version, is not
  // ours to read or write.
  std::optional<int64_t> version;
  bool tableExists = false;
  {
    sqlite3_stmt* q = nullptr;
    rc = sqlite3_prepare_v2(_db, "SELECT value FROM lookbook_meta WHERE key = ?1", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(q);
      if (rc == SQLITE_ERROR) {
        // A meta table of another shape: it goes aside with the looks, whose version it no longer tells.
        exec(_db, "ROLLBACK");
        // The transaction had to end first, because setTableAside begins its own and SQLite does
        // not nest them. A successful move drops the meta table, so the repeated call builds both
        // tables anew.
        return setTableAside("its version table is not the lookbook's") && ensureSchema(created);
      }
      return failed(rc);
    }
    sqlite3_bind_text(q, 1, "schema", -1, SQLITE_STATIC);
    rc = sqlite3_step(q);
    // No row leaves version empty, and a value that is not an integer becomes -1, so the log can
    // tell a missing version from a wrong one.
    if (rc == SQLITE_ROW && sqlite3_column_type(q, 0) == SQLITE_INTEGER) version = sqlite3_column_int64(q, 0);
    else if (rc == SQLITE_ROW) version = -1;
    sqlite3_finalize(q);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed(rc);

    rc = sqlite3_prepare_v2(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(q);
      return failed(rc);
    }
    sqlite3_bind_text(q, 1, "lookbook", -1, SQLITE_STATIC);
    rc = sqlite3_step(q);
    tableExists = rc == SQLITE_ROW;
    sqlite3_finalize(q);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed(rc);
  }
  // An empty optional equals no number, so a table without a version takes this path too.
  if (tableExists && version != kSchemaVersion) {
    exec(_db, "ROLLBACK");
    const std::string why = version ? "its schema version " + std::to_string(*version) + " is not " +
                                          std::to_string(kSchemaVersion)
                                    : "it has no schema version";
    return setTableAside(why) && ensureSchema(created);
  }

  if (!tableExists) {
    rc = exec(_db, kCreateLooks);
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_stmt* q = nullptr;
    // Replaces, because a version row can be left in the meta table when the looks table is
    // absent, and key is the primary key.
    rc = sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO lookbook_meta(key, value) VALUES(?1, ?2)", -1, &q, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(q, 1, "schema", -1, SQLITE_STATIC);
      sqlite3_bind_int(q, 2, kSchemaVersion);
      rc = runOnce(q);
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_OK) return failed(rc);
    created = true;
  }
  rc = exec(_db, "COMMIT");
  if (rc != SQLITE_OK) return failed(rc);
  return true;
}

// Returns true only when the table name is free again, after which callers run ensureSchema to
// fill it. On failure the old tables stay as they were.
bool LookbookSqliteStore::setTableAside(const std::string& why) {
  // Renamed, never dropped: whatever the rows are, they stay in the file. The new name is made
  // of the time only, so nothing from the file or the player reaches the statement's text.
  const std::string aside = "lookbook_aside_" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  // Two moves in the same second would clash, so a suffix is counted up: lookbook_aside_1000 is
  // followed by lookbook_aside_1000_2.
  for (int n = 2; n < 100; ++n) {
    sqlite3_stmt* q = nullptr;
    bool taken = false;
    if (sqlite3_prepare_v2(_db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &q, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(q, 1, target.c_str(), -1, SQLITE_TRANSIENT);
      taken = sqlite3_step(q) == SQLITE_ROW;
    }
    sqlite3_finalize(q);
    if (!taken) break;
    target = aside + "_" + std::to_string(n);
  }
  // Rename and drop share one transaction, so a table is not left beside a version that describes
  // another.
  int rc = exec(_db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    // SQLite cannot bind a table name as a parameter, so it has to be joined into the text.
    const std::string rename = "ALTER TABLE lookbook RENAME TO " + target;
    rc = exec(_db, rename.c_str());
    // The version belongs to the table that went aside.
    if (rc == SQLITE_OK || rc == SQLITE_ERROR) {
      // SQLITE_ERROR lets the drop go ahead, as when there is no table to rename; other codes,
      // such as busy, skip it and roll back.
      const int dropMeta = exec(_db, "DROP TABLE IF EXISTS lookbook_meta");
      if (rc == SQLITE_ERROR) rc = dropMeta;  // no lookbook table: only the meta table was not ours
    }
    if (rc == SQLITE_OK) rc = exec(_db, "COMMIT");
    if (rc != SQLITE_OK) {
      _lastError = sqlite3_errmsg(_db);
      if (!sqlite3_get_autocommit(_db)) exec(_db, "ROLLBACK");
    }
  } else {
    _lastError = sqlite3_errmsg(_db);
  }
  if (rc != SQLITE_OK) {
    platform::logMessage("lookbook store: " + _path + ": the lookbook table cannot be read (" + why +
                         ") nor set aside (" + _lastError + "); the lookbook starts empty");
    return false;
  }
  platform::logMessage("lookbook store: " + _path + ": the lookbook table cannot be read (" + why +
                       "); kept as " + target + ", starting an empty lookbook");
  return true;
}

// Fills all the statements the open mode needs or leaves all three null, so a failed call can be
// repeated after the table is replaced.
bool LookbookSqliteStore::prepare() {
  struct Prepared {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Prepared statements[] = {
      {&_select, kSelect},
      {&_insert,
       "INSERT INTO lookbook(level, level_name, date, model, player_name, items, player_score, opponent_score, won) "
       "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"},
      {&_trim, "DELETE FROM lookbook WHERE id NOT IN (SELECT id FROM lookbook ORDER BY id DESC LIMIT ?1)"},
  };
  for (const Prepared& p : statements) {
    // A read-only file only needs the reading statement.
    if (_readOnly && p.stmt != &_select) continue;
    if (sqlite3_prepare_v2(_db, p.sql, -1, p.stmt, nullptr) != SQLITE_OK) {
      _lastError = sqlite3_errmsg(_db);
      for (sqlite3_stmt** s : {&_insert, &_trim, &_select}) {
        sqlite3_finalize(*s);
        *s = nullptr;
      }
      return false;
    }
  }
  return true;
}

void LookbookSqliteStore::readRows() {
  std::vector<LookRecord> stored;
  if (_db && _select) {
    sqlite3_bind_int(_select, 1, kKept);
    int rc;
    while ((rc = sqlite3_step(_select)) == SQLITE_ROW) {
      RowReader r{_select, {}};
      const int64_t id = sqlite3_column_int64(_select, 0);
      LookRecord look;
      look.id = id;
      constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min(), kIntMax = std::numeric_limits<int32_t>::max();
      auto level = r.integer(1, "level", 0, kIntMax);
      auto levelName = r.text(2, "level_name", kLevelNameChars);
      auto date = r.text(3, "date");
      auto model = r.integer(4, "model", kIntMin, kIntMax);
      auto playerName = r.text(5, "player_name", platform::kNameChars);
      auto items = r.text(6, "items");
      auto playerScore = r.integer(7, "player_score", kIntMin, kIntMax);
      auto opponentScore = r.integer(8, "opponent_score", kIntMin, kIntMax);
      auto won = r.integer(9, "won", 0, 1);
      if (r.fault.empty() && !validDate(*date)) r.fault = "date '" + *date + "' is not YYYY-MM-DD HH:MM";
      if (r.fault.empty() && !decodeLookItems(*items, look.items)) r.fault = "items are malformed";
      if (!r.fault.empty()) {
        if (_skippedLogged.insert(id).second)
          platform::logMessage("lookbook store: " + _path + ": look " + std::to_string(id) + " skipped: " + r.fault);
        continue;
      }
      look.levelIndex = static_cast<int>(*level);
      look.levelName = *levelName;
      look.date = *date;
      look.model = static_cast<int>(*model);
      look.playerName = *playerName;
      look.playerScore = static_cast<int>(*playerScore);
      look.opponentScore = static_cast<int>(*opponentScore);
      look.won = *won == 1;
      stored.push_back(std::move(look));
    }
    if (rc != SQLITE_DONE) {
      _lastError = sqlite3_errmsg(_db);
      platform::logMessage("lookbook store: " + _path + ": the lookbook cannot be read past " +
                           std::to_string(stored.size()) + " looks (" + _lastError + ")");
    }
    sqlite3_reset(_select);
  }
  // What waits to be written is newer than anything in the file.
  _looks.assign(_pending.rbegin(), _pending.rend());
  for (LookRecord& l : stored) {
    if (_looks.size() >= static_cast<size_t>(kKept)) break;
    _looks.push_back(std::move(l));
  }
}

void LookbookSqliteStore::refresh() {
  // A read-only connection is reopened as well, to find out whether the file can be written by
  // now.
  if (!_db || _readOnly || fileChanged()) {
    const double now = steadySeconds();
    if (now >= _nextTry) {
      if (!open()) _nextTry = now + _retryInterval;
    }
  }
  // Writing comes before reading, so looks saved just now come back as rows with their ids.
  writePending(false);
  readRows();
}

bool LookbookSqliteStore::add(LookRecord look) {
  look.id = 0;
  // Only what reads back goes in: an item the column cannot hold would cost the whole look.
  std::vector<LookItem> kept;
  for (LookItem& item : look.items) {
    std::vector<LookItem> one;
    if (item.position >= 0 && decodeLookItems(encodeLookItems({item}), one)) kept.push_back(std::move(item));
    else platform::logMessage("lookbook store: a look's item '" + item.category + "' at " +
                              std::to_string(item.position) + " cannot be kept; the look is kept without it");
  }
  look.items = std::move(kept);
  look.playerName = platform::boundedText(look.playerName, platform::kNameChars);
  look.levelName = platform::boundedText(look.levelName, kLevelNameChars);
  _pending.push_back(look);
  // Looks past the kept number would be trimmed once written anyway.
  if (_pending.size() > static_cast<size_t>(kKept)) _pending.erase(_pending.begin());
  _looks.insert(_looks.begin(), std::move(look));
  if (_looks.size() > static_cast<size_t>(kKept)) _looks.resize(kKept);
  if ((!_db || _readOnly || fileChanged()) && steadySeconds() >= _nextTry) {
    if (!open()) _nextTry = steadySeconds() + _retryInterval;
  }
  return writePending(false);
}

// Returns true when nothing is left waiting. force skips the retry wait but not the need for a
// writable connection.
bool LookbookSqliteStore::writePending(bool force) {
  if (_pending.empty()) return true;
  if (!_db || _readOnly) return false;
  const double now = steadySeconds();
  if (!force && now < _nextTry) return false;
  size_t written = 0;
  Outcome outcome = Outcome::Ok;
  // Goes from oldest to newest and stops at the first failure, so no later look gets an id before
  // an earlier one.
  for (LookRecord& look : _pending) {
    outcome = insert(look);
    if (outcome != Outcome::Ok) break;
    ++written;
  }
  if (written > 0) {
    // The shown copies take the ids the file gave them.
    for (size_t i = 0; i < written; ++i) {
      // The two lists run in opposite directions: with three waiting, the oldest at index 0 is
      // shown at index 2 and the newest at index 2 is shown at 0.
      const size_t shown = _pending.size() - 1 - i;
      if (shown < _looks.size() && _looks[shown].id == 0) _looks[shown].id = _pending[i].id;
    }
    // Erased only after the ids were copied, since the index above counts from the full waiting
    // list.
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(written));
  }
  if (outcome == Outcome::Ok) {
    // Success lifts any wait, and forgetting the reported faults lets a later one be logged again.
    _nextTry = 0;
    if (!_reported.empty()) {
      platform::logMessage("lookbook store: " + _path + ": saving looks again");
      _reported.clear();
    }
    return true;
  }
  report(outcome);
  _nextTry = now + _retryInterval;
  return false;
}

// One look is one transaction of insert and trim. The id is handed over only after the commit, so
// a look that failed still counts as unsaved.
LookbookSqliteStore::Outcome LookbookSqliteStore::insert(LookRecord& look) {
  int rc = exec(_db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    _lastError = sqlite3_errmsg(_db);
    return classify(rc);
  }
  const std::string items = encodeLookItems(look.items);
  sqlite3_bind_int(_insert, 1, look.levelIndex);
  sqlite3_bind_text(_insert, 2, look.levelName.data(), static_cast<int>(look.levelName.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(_insert, 3, look.date.data(), static_cast<int>(look.date.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(_insert, 4, look.model);
  sqlite3_bind_text(_insert, 5, look.playerName.data(), static_cast<int>(look.playerName.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(_insert, 6, items.data(), static_cast<int>(items.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(_insert, 7, look.playerScore);
  sqlite3_bind_int(_insert, 8, look.opponentScore);
  sqlite3_bind_int(_insert, 9, look.won ? 1 : 0);
  rc = runOnce(_insert);
  // Resetting a statement keeps its bindings; clearing them releases the copied texts.
  sqlite3_clear_bindings(_insert);
  int64_t id = 0;
  if (rc == SQLITE_OK) {
    // Read before the trim and the commit, while this insert is the connection's latest.
    id = sqlite3_last_insert_rowid(_db);
    sqlite3_bind_int(_trim, 1, kKept);
    rc = runOnce(_trim);
  }
  if (rc == SQLITE_OK) rc = exec(_db, "COMMIT");
  if (rc != SQLITE_OK) {
    _lastError = sqlite3_errmsg(_db);
    if (!sqlite3_get_autocommit(_db)) exec(_db, "ROLLBACK");
    return classify(rc);
  }
  look.id = id;
  return Outcome::Ok;
}

LookbookSqliteStore::Outcome LookbookSqliteStore::classify(int rc) const {
  // The low byte is the primary code; for example, 1544, a read-only folder, gives 1544 & 255 = 8,
  // SQLITE_READONLY.
  switch (rc & 0xff) {
    case SQLITE_OK:
      return Outcome::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Outcome::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return Outcome::ReadOnly;
    case SQLITE_FULL:
      return Outcome::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Outcome::Corrupt;
    default: {
      // A failed write reports as an I/O error; the folder tells whether the disk is full.
      const std::string dir = std::filesystem::path(_path).parent_path().string();
      struct statvfs fs {};
      // Less than 64 KiB free, 65536 bytes, counts as a full disk.
      if (statvfs(dir.empty() ? "." : dir.c_str(), &fs) == 0 &&
          static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < 64 * 1024)
        return Outcome::Full;
      return Outcome::Unwritable;
    }
  }
}

void LookbookSqliteStore::report(Outcome outcome) {
  // One line per kind of fault until saving works again.
  if (!_reported.insert(outcome).second) return;
  std::string what;
  switch (outcome) {
    case Outcome::Busy:
      what = "the database is busy, locked by another program";
      break;
    case Outcome::ReadOnly:
      what = "the file or its folder is read-only";
      break;
    case Outcome::Full:
      what = "the disk is full";
      break;
    case Outcome::Corrupt:
      what = "the database is damaged";
      break;
    default:
      what = "the file cannot be written";
      break;
  }
  // Uses _lastError, so callers must store the message before they report.
  platform::logMessage("lookbook store: " + _path + ": cannot save looks: " + what + " (" + _lastError +
                       "); keeping them in memory and retrying");
}

}  // namespace velmora
