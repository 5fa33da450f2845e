#include "platform/JsonlAnalytics.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/Log.h"

namespace platform {
namespace {

// Events kept while the file cannot be written; older ones are dropped beyond this.
constexpr std::size_t kMaxBatch = 10000;

std::string randomSession() {
  std::random_device device;
  std::mt19937_64 gen((static_cast<std::uint64_t>(device()) << 32) ^ device());
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(gen()));
  return buf;
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::string& dataDir, std::function<LocalDateTime()> clock)
    : _path((std::filesystem::path(dataDir) / "analytics.jsonl").string()),
      _session(randomSession()),
      _clock(clock ? std::move(clock) : [] { return LocalDateTime::systemNow(); }) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
}

JsonlAnalytics::~JsonlAnalytics() { flush(); }

void JsonlAnalytics::record(const char* kind, const std::string& name) {
  std::string time = _clock().toString();
  time[10] = 'T';
  nlohmann::json line = {{"time", time}, {"session", _session}, {"kind", kind}, {"name", name}};
  // Names come from content; a stray invalid byte becomes U+FFFD rather than an exception.
  _batch.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (_batch.size() > kMaxBatch) _batch.erase(_batch.begin());
}

void JsonlAnalytics::flush() {
  if (_batch.empty()) return;
  std::FILE* file = std::fopen(_path.c_str(), "ab");
  if (!file) {
    if (!_faultReported) logMessage("analytics: cannot append to " + _path + "; keeping events");
    _faultReported = true;
    return;
  }
  std::error_code ec;
  const auto sizeBefore = std::filesystem::file_size(_path, ec);
  std::string text;
  for (const std::string& line : _batch) {
    text += line;
    text += '\n';
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    // Cut a half-written batch off again so the retry does not leave a broken line behind.
    if (sizeBefore != static_cast<std::uintmax_t>(-1)) std::filesystem::resize_file(_path, sizeBefore, ec);
    if (!_faultReported) logMessage("analytics: writing " + _path + " failed; keeping events");
    _faultReported = true;
    return;
  }
  _faultReported = false;
  _batch.clear();
}

}  // namespace platform
