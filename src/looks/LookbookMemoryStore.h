#pragma once
#include <vector>

#include "looks/LookbookStore.h"

namespace velmora {

/// A lookbook kept in memory only: for runs without a data folder, and the test double.
class LookbookMemoryStore : public LookbookStore {
 public:
  /// Keeps the look with the next id, newest first, and drops the oldest beyond kKept.
  bool add(LookRecord look) override;
  const std::vector<LookRecord>& looks() const override { return _looks; }

 private:
  std::vector<LookRecord> _looks;
  int64_t _nextId = 1;
};

}  // namespace velmora
