#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class World;

/// Identifies a running routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Base of every behaviour placed on a scene object. The world calls its hooks in the frame
/// order: Awake and OnEnable on activation, Start before the first Update, and so on.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  /// A copy of this component for Instantiate (without owner); null when it cannot be copied.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }
  /// The class name as the inspector and the console know it.
  virtual std::string_view className() const;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;

  /// The component's own enabled flag.
  bool enabled() const { return enabled_; }
  /// Enables or disables it (runs OnEnable/OnDisable when its object is active).
  void setEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledCalled_; }

  /// Starts a routine owned by this component; it runs at once to its first suspension.
  RoutineHandle StartCoroutine(Routine routine);
  /// Stops one routine of this component (no-op if it has finished).
  void StopCoroutine(RoutineHandle handle);
  /// Stops every routine this component started.
  void StopAllCoroutines();
  /// Calls fn after delay seconds of game time, unless this component is disabled or destroyed first.
  void Invoke(std::function<void()> fn, float delay);
  /// Cancels every delayed call of this component.
  void CancelInvoke();

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;
  bool inUpdateList_ = false;
  bool destroyed_ = false;
};

/// Gives a component class value-copy cloning for Instantiate: `class Foo : public Behaviour<Foo>`.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

/// The readable class name of a component type (namespace stripped).
std::string demangledName(const std::type_info& info);

}  // namespace engine
