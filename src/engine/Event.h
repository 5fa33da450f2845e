#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// A class-wide notification list: handlers are added and removed by their subscriber's key and
/// raised synchronously in the order they were added. A raise calls the handlers present when it
/// began that are still subscribed when their turn comes.
template <class... A>
class Event {
 public:
  /// Adds a handler for a subscriber (a key, usually the subscribing component).
  void add(const void* key, std::function<void(A...)> fn) { handlers_.push_back({nextId_++, key, std::move(fn)}); }
  /// Removes every handler of a subscriber.
  void remove(const void* key) { std::erase_if(handlers_, [&](const Entry& e) { return e.key == key; }); }
  /// Calls every handler in order.
  void raise(A... args) {
    if (handlers_.empty()) return;
    std::vector<Entry> snapshot = handlers_;
    for (auto& e : snapshot) {
      bool present = false;
      for (auto& h : handlers_)
        if (h.id == e.id) present = true;
      if (present) e.fn(args...);
    }
  }
  size_t count() const { return handlers_.size(); }
  void clear() { handlers_.clear(); }

 private:
  struct Entry {
    uint64_t id;
    const void* key;
    std::function<void(A...)> fn;
  };
  std::vector<Entry> handlers_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
