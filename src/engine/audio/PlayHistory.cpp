#include "engine/audio/PlayHistory.h"

#include <algorithm>

namespace engine {

PlayHistory::PlayHistory(size_t capacity, size_t nameCapacity)
    : capacity_(std::max<size_t>(capacity, 2)), nameCapacity_(nameCapacity) {
  records_.reserve(capacity_);
  spare_.reserve(capacity_);
  for (size_t i = 0; i < capacity_; ++i) {
    std::string s;
    s.reserve(nameCapacity_);
    spare_.push_back(std::move(s));
  }
}

void PlayHistory::record(const std::string& clip, double time, float volume, bool loop) {
  if (records_.size() == capacity_) {
    // Moving strings hands their buffers over, so the dropped half's buffers go back to the
    // spare pool and the kept half slides down without a single allocation.
    size_t drop = capacity_ / 2;
    for (size_t i = 0; i < drop; ++i) spare_.push_back(std::move(records_[i].clip));
    std::move(records_.begin() + static_cast<long>(drop), records_.end(), records_.begin());
    records_.resize(capacity_ - drop);
  }
  std::string name;
  if (!spare_.empty()) {
    name = std::move(spare_.back());
    spare_.pop_back();
  }
  // A moved-over short string may have lost its reserved buffer; give it one back so the next
  // reuse of this slot stays off the heap.
  if (name.capacity() < nameCapacity_) name.reserve(nameCapacity_);
  name.assign(clip);
  records_.push_back(PlayRecord{std::move(name), time, volume, loop});
}

}  // namespace engine
