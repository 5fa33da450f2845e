#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

/// One stored setting: a 32-bit int, a 32-bit float or a string.
using SettingsValue = std::variant<std::int32_t, float, std::string>;

/// The typed in-memory table behind every settings store.
class SettingsTable {
 public:
  /// The int under key, or def when absent or of another type.
  int getInt(const std::string& key, int def) const;
  /// The float under key, or def when absent or of another type.
  float getFloat(const std::string& key, float def) const;
  /// The string under key, or def when absent or of another type.
  std::string getString(const std::string& key, std::string def) const;
  /// True when key holds a value.
  bool has(const std::string& key) const { return _values.count(key) != 0; }
  /// Stores a value; returns false when key already held exactly this value (floats by bits).
  bool set(const std::string& key, SettingsValue value);
  /// Removes key; returns false when it was absent.
  bool erase(const std::string& key) { return _values.erase(key) != 0; }
  /// Removes every key; returns false when the table was empty.
  bool clear();
  /// Every stored entry.
  const std::unordered_map<std::string, SettingsValue>& entries() const { return _values; }

 private:
  std::unordered_map<std::string, SettingsValue> _values;
};

/// True when two values are the same type and the same value (floats compared by bit pattern).
bool sameSettingsValue(const SettingsValue& a, const SettingsValue& b);

}  // namespace platform
