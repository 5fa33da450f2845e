#include "platform/MemorySettingsStore.h"

namespace platform {

void MemorySettingsStore::changed(const std::string&, std::optional<SettingsValue>) { _dirty = true; }

void MemorySettingsStore::DeleteAll() { _dirty |= _table.clear(); }

void MemorySettingsStore::Flush() {
  // Counts what the real store would commit, so tests of "one transaction per frame" hold here too.
  if (!_dirty) return;
  _dirty = false;
  ++_transactions;
}

}  // namespace platform
