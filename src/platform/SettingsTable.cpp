/*
 * Keeps typed settings in a hash map: reads fall back to the default instead of converting, and
 * writes report whether they changed anything. set() relies on sameSettingsValue() for that, so a
 * repeated value returns false.
 */
#include "platform/SettingsTable.h"

#include <cstring>

namespace platform {

bool sameSettingsValue(const SettingsValue& a, const SettingsValue& b) {
  // Int 1 and float 1.0 differ here, and past this check std::get<float>(b) cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    // Bitwise, so NaN equals itself and -0 differs from 0: what was written is what is kept.
    const float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

int SettingsTable::getInt(const std::string& key, int def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  // get_if gives null for another type, so a key holding 2.5f reads as def.
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : def;
}

float SettingsTable::getFloat(const std::string& key, float def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string SettingsTable::getString(const std::string& key, std::string def) const {
  auto it = _values.find(key);
  if (it == _values.end()) return def;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

bool SettingsTable::set(const std::string& key, SettingsValue value) {
  auto it = _values.find(key);
  if (it != _values.end()) {
    // A change of type alone, int 5 to float 5.0, still counts as a change.
    if (sameSettingsValue(it->second, value)) return false;
    it->second = std::move(value);
    return true;
  }
  _values.emplace(key, std::move(value));
  return true;
}

bool SettingsTable::clear() {
  if (_values.empty()) return false;
  _values.clear();
  return true;
}

}  // namespace platform
