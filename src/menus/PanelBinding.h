#pragma once
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"

namespace velmora {

/// One checked bind of a controller to its panel's handles: every missing handle is logged with
/// the controller and the handle's name, and ok() tells whether all were there.
class PanelBinding {
 public:
  explicit PanelBinding(std::string owner) : owner_(std::move(owner)) {}
  /// Notes a handle that must be set.
  template <class T>
  PanelBinding& need(const char* name, const T* handle) {
    if (!handle) missing(name);
    return *this;
  }
  /// Notes a weak handle that must be set.
  template <class T>
  PanelBinding& need(const char* name, const engine::Weak<T>& handle) {
    if (!handle.get()) missing(name);
    return *this;
  }
  /// Notes a list of handles that must have `count` entries, all set.
  template <class C>
  PanelBinding& needAll(const char* name, const C& handles, size_t count) {
    bool all = handles.size() == count;
    for (auto& h : handles) all = all && h;
    if (!all) missing(name);
    return *this;
  }
  bool ok() const { return ok_; }

 private:
  void missing(const char* name) {
    engine::logError(owner_, ": the panel has no '", name, "'");
    ok_ = false;
  }
  std::string owner_;
  bool ok_ = true;
};

}  // namespace velmora
