#pragma once
#include "platform/TableSettingsStore.h"

namespace platform {

/// Settings store kept in memory only: the test double, with the same semantics as the real one.
class MemorySettingsStore : public TableSettingsStore {
 public:
  void DeleteAll() override;
  void Flush() override;

 protected:
  void changed(const std::string& key, std::optional<SettingsValue> value) override;

 private:
  bool _dirty = false;
};

}  // namespace platform
