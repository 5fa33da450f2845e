#include "platform/TableSettingsStore.h"

#include <cstdint>

namespace platform {

// A write that leaves the value as it was is no change: nothing is flushed for it.
void TableSettingsStore::SetInt(const std::string& key, int value) {
  if (_table.set(key, static_cast<std::int32_t>(value))) changed(key, static_cast<std::int32_t>(value));
}

void TableSettingsStore::SetFloat(const std::string& key, float value) {
  if (_table.set(key, value)) changed(key, value);
}

void TableSettingsStore::SetString(const std::string& key, const std::string& value) {
  if (_table.set(key, value)) changed(key, value);
}

void TableSettingsStore::DeleteKey(const std::string& key) {
  if (_table.erase(key)) changed(key, std::nullopt);
}

}  // namespace platform
