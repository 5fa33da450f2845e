/*
 * Holds settings in a SettingsTable for as long as the object lives and imitates commits by
 * counting them. Reads go straight to the table, while setters and deletions fold the table's
 * result into a dirty flag that Flush turns into one transaction.
 */
#pragma once
#include "platform/SettingsStore.h"
#include "platform/SettingsTable.h"

namespace platform {

/// Settings store kept in memory only: the test double, with the same semantics as the real one.
class MemorySettingsStore : public SettingsStore {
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
  void DeleteAll() override;
  void Flush() override;
  int transactionsCommitted() const override { return _transactions; }

 private:
  SettingsTable _table;
  // Stays raised through later calls that return false, until Flush lowers it; a second Flush in a
  // row therefore adds nothing.
  bool _dirty = false;
  int _transactions = 0;
};

}  // namespace platform
