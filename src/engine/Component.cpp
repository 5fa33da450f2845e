/*
 * Forwards a component's enabling, routines and delayed calls to the current World, passing the
 * component itself so they can be stopped by owner. The component keeps only its flags and an
 * owner pointer. Class names come from the dynamic type and are computed once per type.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace engine {

// Only the enabled flag is copied; owner and lifecycle flags keep their defaults, so a clone
// starts unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

std::string demangledName(const std::type_info& info) {
  int status = 0;
  char* raw = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : info.name();
  std::free(raw);
  // Template arguments go first because they may contain "::" themselves: a::Box<b::C> becomes
  // a::Box, then Box.
  if (auto lt = name.find('<'); lt != std::string::npos) name = name.substr(0, lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

std::string_view Component::className() const {
  // Names are cached per dynamic type in a node-based map, so the views stay valid.
  static std::unordered_map<const std::type_info*, std::string> names;
  const std::type_info& t = typeid(*this);
  auto it = names.find(&t);
  if (it == names.end()) it = names.emplace(&t, demangledName(t)).first;
  return it->second;
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // With no owner or an inactive one, only the flag changes and the World is not called.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (on) World::current().enableComponent(this);
  else World::current().disableComponent(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return World::current().startRoutine(this, std::move(routine));
}
void Component::StopCoroutine(RoutineHandle h) { World::current().stopRoutine(h); }
void Component::StopAllCoroutines() { World::current().stopRoutinesOf(this); }
void Component::Invoke(std::function<void()> fn, float delay) {
  World::current().invoke(this, std::move(fn), delay);
}
void Component::CancelInvoke() { World::current().cancelInvokesOf(this); }

}  // namespace engine
