#pragma once
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/World.h"

namespace engine {

/// The class-wide instance of a run-wide component: the first one made lives for the whole run
/// and survives every scene load; a copy made later (by a scene that is loaded again) removes
/// its own object.
template <class T>
class RunWideInstance : public ClassInstance<T> {
 public:
  using ClassInstance<T>::operator=;

  /// Called from the component's Awake: registers self and keeps its object across scene loads,
  /// or, when another live instance is registered, destroys self's object. True when self is the
  /// run's instance; a copy should do nothing further.
  bool claim(T* self) {
    if (T* first = this->registeredObject(); first && first != self) {
      // The object goes with it: run-wide components each sit on an object of their own.
      World::current().Destroy(self->gameObject());
      return false;
    }
    this->set(self);
    World::current().DontDestroyOnLoad(self->gameObject());
    return true;
  }

  /// The registered instance; with none registered, the first active one in the loaded scenes,
  /// which is registered and kept across scene loads from then on. Null when there is none.
  T* adopt() {
    if (T* p = this->registeredObject()) return p;
    T* found = World::exists() ? World::current().template FindObjectOfType<T>() : nullptr;
    if (found) {
      this->set(found);
      World::current().DontDestroyOnLoad(found->gameObject());
    }
    return found;
  }
};

}  // namespace engine
