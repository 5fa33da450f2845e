#pragma once
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Keeps the play history without touching the heap per play: records and their name buffers
/// are reserved up front; once full, the oldest half is dropped and its buffers are reused.
class PlayHistory {
 public:
  /// Room for capacity records, each name buffer reserved for nameCapacity characters.
  explicit PlayHistory(size_t capacity = 1024, size_t nameCapacity = 48);
  /// Appends a record (allocates only for a name longer than the reserved buffer).
  void record(const std::string& clip, double time, float volume, bool loop);
  /// The records kept, oldest first.
  const std::vector<PlayRecord>& records() const { return records_; }

 private:
  size_t capacity_;
  size_t nameCapacity_;
  std::vector<PlayRecord> records_;
  std::vector<std::string> spare_;
};

}  // namespace engine
