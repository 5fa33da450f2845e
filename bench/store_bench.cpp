// The settings store's end-of-frame flush: three changed keys, and a frame without changes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("velmora-store-bench-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

void BM_FlushThreeChangedKeys(benchmark::State& state) {
  // Declared before the store so that it is destroyed after it: the folder is removed once the
  // store is gone.
  TempDir dir;
  platform::SqliteSettingsStore store(dir.path.string());
  int i = 0;
  for (auto _ : state) {
    // All three values differ from the previous pass: i = 99 gives 99, 0.99 and Ann, i = 100 gives
    // 100, 0 and Bea.
    store.SetInt("coins", i);
    store.SetFloat("music", static_cast<float>(i % 100) * 0.01f);
    store.SetString("username", i % 2 ? "Ann" : "Bea");
    store.Flush();
    ++i;
  }
}

void BM_FlushUnchanged(benchmark::State& state) {
  TempDir dir;
  platform::SqliteSettingsStore store(dir.path.string());
  store.SetInt("coins", 1);
  store.Flush();
  // Read after the first value is flushed, so the counter reports just the transactions that the
  // loop's flushes add.
  int before = store.transactionsCommitted();
  for (auto _ : state) store.Flush();
  state.counters["transactions"] = store.transactionsCommitted() - before;
}

}  // namespace

BENCHMARK(BM_FlushThreeChangedKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushUnchanged)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
