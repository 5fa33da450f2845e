#pragma once
#include <optional>
#include <string>

#include "platform/SettingsStore.h"
#include "platform/SettingsTable.h"

namespace platform {

/// A settings store whose reads and writes go to a memory table; the store decides what becomes
/// of each change (kept for the next flush, or only counted).
class TableSettingsStore : public SettingsStore {
 public:
  int GetInt(const std::string& key, int def = 0) override { return _table.getInt(key, def); }
  float GetFloat(const std::string& key, float def = 0.0f) override {
    return _table.getFloat(key, def);
  }
  std::string GetString(const std::string& key, std::string def = "") override {
    return _table.getString(key, std::move(def));
  }
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override { return _table.has(key); }
  void DeleteKey(const std::string& key) override;
  int transactionsCommitted() const override { return _transactions; }

 protected:
  /// Told of every change the table took: the key's new value, or none for a deletion.
  virtual void changed(const std::string& key, std::optional<SettingsValue> value) = 0;

  SettingsTable _table;
  int _transactions = 0;
};

}  // namespace platform
