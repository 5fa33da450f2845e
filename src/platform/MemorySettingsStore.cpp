#include "platform/MemorySettingsStore.h"

#include <cstdint>

namespace platform {

void MemorySettingsStore::SetInt(const std::string& key, int value) {
  _dirty |= _table.set(key, static_cast<std::int32_t>(value));
}

void MemorySettingsStore::SetFloat(const std::string& key, float value) {
  _dirty |= _table.set(key, value);
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
  _dirty |= _table.set(key, value);
}

void MemorySettingsStore::DeleteKey(const std::string& key) { _dirty |= _table.erase(key); }

void MemorySettingsStore::DeleteAll() { _dirty |= _table.clear(); }

void MemorySettingsStore::Flush() {
  // Counts what the real store would commit, so tests of "one transaction per frame" hold here too.
  if (!_dirty) return;
  _dirty = false;
  ++_transactions;
}

}  // namespace platform
