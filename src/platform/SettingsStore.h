#pragma once
#include <string>

namespace platform {

/// Persistent typed key-value store of 32-bit ints, 32-bit floats and strings.
///
/// A key holds one type at a time; reading it as another type yields the default. Used from the
/// main thread only.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  /// The int stored under key, or def when absent or not an int.
  virtual int GetInt(const std::string& key, int def = 0) = 0;
  /// The float stored under key, or def when absent or not a float.
  virtual float GetFloat(const std::string& key, float def = 0.0f) = 0;
  /// The string stored under key, or def when absent or not a string.
  virtual std::string GetString(const std::string& key, std::string def = "") = 0;
  /// Stores an int under key, replacing any value of any type.
  virtual void SetInt(const std::string& key, int value) = 0;
  /// Stores a float under key, replacing any value of any type.
  virtual void SetFloat(const std::string& key, float value) = 0;
  /// Stores a string under key, replacing any value of any type.
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  /// True when key holds a value of any type.
  virtual bool HasKey(const std::string& key) = 0;
  /// Removes key; nothing happens when it is absent.
  virtual void DeleteKey(const std::string& key) = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;
  /// Commits every change since the last flush in one transaction; does nothing without changes.
  virtual void Flush() = 0;
  /// Number of transactions committed by Flush so far.
  virtual int transactionsCommitted() const = 0;
};

}  // namespace platform
