// What the game reads back from its data folder. The first byte picks the decoder:
// - even: the text of a stored date, which must read back exactly as it is written again;
// - odd: the rest is the settings file itself; opening it never crashes, every value read back
//   keeps its type, and whatever the store then saves opens again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/LocalDateTime.h"
#include "platform/Log.h"
#include "platform/SqliteSettingsStore.h"

namespace {

const std::filesystem::path& scratch() {
  // Memory-backed when the machine has it: the store writes and syncs on every input. Never
  // destroyed, so the exit handler that removes it can still read it.
  static const std::filesystem::path* dir = [] {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto* d = new std::filesystem::path(base / ("velmora-fuzz-" + std::to_string(getpid())));
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratch(), ec);
    });
    return d;
  }();
  return *dir;
}

void checkDate(const std::string& text) {
  const auto t = platform::LocalDateTime::parse(text);
  if (!t) return;
  if (!t->isValid()) std::abort();
  const std::string written = t->toString();
  const auto again = platform::LocalDateTime::parse(written);
  if (!again || *again != *t || again->toString() != written) std::abort();
}

void checkSettingsFile(const std::string& bytes) {
  const std::filesystem::path& dir = scratch();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  std::ofstream(dir / "settings.db", std::ios::binary) << bytes;
  {
    platform::SqliteSettingsStore store(dir.string(), {.openRetrySeconds = 0, .retryIntervalSeconds = 0});
    (void)store.GetInt("coins", 0);
    (void)store.GetString("nextEnergyTime", "");
    store.SetInt("coins", 7);
    store.Flush();
    // A store that cannot save keeps the change and leaves the file alone; one that can, saved it.
    if (!store.canSave()) return;
    if (store.hasPendingChanges()) std::abort();
  }
  platform::SqliteSettingsStore reopened(dir.string(), {.openRetrySeconds = 0, .retryIntervalSeconds = 0});
  if (reopened.GetInt("coins", -1) != 7) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // VELMORA_FUZZ_VERBOSE=1 keeps the store's log lines, to see what a failing input does.
  static const bool quiet = [] {
    if (!std::getenv("VELMORA_FUZZ_VERBOSE")) platform::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    checkDate(rest);
  } else {
    checkSettingsFile(rest);
  }
  return 0;
}
