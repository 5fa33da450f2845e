#pragma once
#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

/// The class-wide `instance` of a component class. A registration is a weak reference: it counts
/// only while it names a live object. Reading it with nothing registered searches the loaded
/// scenes for the first active component of the class (without registering it).
template <class T>
class ClassInstance {
 public:
  /// The registered instance, else the first active one in the loaded scenes, else null.
  T* get() const {
    if (T* p = reg_.get()) return p;
    return World::exists() ? World::current().FindObjectOfType<T>() : nullptr;
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// True while a live object is registered (no search).
  bool registered() const { return reg_.get() != nullptr; }
  /// The registered object without the search fallback.
  T* registeredObject() const { return reg_.get(); }
  void set(T* p) { reg_.reset(p); }
  ClassInstance& operator=(T* p) { set(p); return *this; }
  void clear() { reg_.reset(); }

 private:
  Weak<T> reg_;
};

}  // namespace engine
