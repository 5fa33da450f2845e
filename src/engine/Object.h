#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A generational handle: the slot of an object and the generation it was made in.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of every scene object and component: owns a slot in the object table so weak references
/// can tell, in constant time, whether it is still alive.
class Object {
 public:
  Object();
  /// Copies get a slot of their own; identity is never copied.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The handle weak references hold.
  ObjectId id() const { return id_; }
  /// False from the moment destruction starts.
  bool alive() const;

  /// Looks a live object up by handle; null when it is gone or being destroyed.
  static Object* find(ObjectId id);
  /// Looks an object up by handle while it exists, also while it is being destroyed.
  static Object* findExisting(ObjectId id);
  /// Number of live objects, for tests and leak checks.
  static size_t liveCount();

 protected:
  /// Makes every weak reference to this object read as empty.
  void markDead();

 private:
  ObjectId id_;
};

/// A weak reference to an object of type T; reads as empty once the object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) { reset(p); }

  /// The referenced object, or null when it is gone.
  T* get() const { return id_.generation == 0 ? nullptr : static_cast<T*>(Object::find(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset(T* p = nullptr) { id_ = p ? static_cast<const Object*>(p)->id() : ObjectId{}; }
  Weak& operator=(T* p) { reset(p); return *this; }
  ObjectId id() const { return id_; }
  bool operator==(const Weak& o) const { return id_ == o.id_; }

 private:
  ObjectId id_{};
};

}  // namespace engine
