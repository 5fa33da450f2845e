// Lookbook rows read back from the store: the input fills one row's columns (split at NUL bytes,
// a leading 'i' making a column a number); reading never crashes, and every look read has its
// names within their limits and items that read back as written.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "looks/LookRecord.h"
#include "looks/LookbookSqliteStore.h"
#include "platform/Log.h"
#include "platform/TextLimit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string db = (fuzz::scratch() / "settings.db").string();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix, ec);
  { velmora::LookbookSqliteStore create(db); }

  std::vector<std::string> fields(9);
  std::size_t field = 0;
  for (std::size_t i = 0; i < size && field < fields.size(); ++i) {
    if (data[i] == 0) ++field;
    else fields[field].push_back(static_cast<char>(data[i]));
  }
  sqlite3* conn = nullptr;
  if (sqlite3_open(db.c_str(), &conn) != SQLITE_OK) std::abort();
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(conn,
                     "INSERT INTO lookbook(level, level_name, date, model, player_name, items, player_score, "
                     "opponent_score, won) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                     -1, &insert, nullptr);
  for (int c = 0; c < 9; ++c) {
    const std::string& f = fields[static_cast<std::size_t>(c)];
    if (!f.empty() && f[0] == 'i') sqlite3_bind_int64(insert, c + 1, std::strtoll(f.c_str() + 1, nullptr, 10));
    else sqlite3_bind_text(insert, c + 1, f.data(), static_cast<int>(f.size()), SQLITE_TRANSIENT);
  }
  sqlite3_step(insert);
  sqlite3_finalize(insert);
  sqlite3_close(conn);

  velmora::LookbookSqliteStore store(db);
  for (const velmora::LookRecord& look : store.looks()) {
    if (platform::boundedText(look.playerName, platform::kNameChars) != look.playerName) std::abort();
    std::vector<velmora::LookItem> again;
    if (!velmora::decodeLookItems(velmora::encodeLookItems(look.items), again) || again.size() != look.items.size())
      std::abort();
  }
  return 0;
}
