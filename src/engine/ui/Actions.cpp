/*
 * Resolves an action name to a class, an operation and an object, and calls it through the
 * inspector. Exceptions from the called code are caught and reported to the world as component
 * faults, so a failing action does not stop the ones after it in an ActionList.
 */
#include "engine/ui/Actions.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"

namespace engine {
namespace detail {
namespace {

std::string ownerName(const Component* owner) {
  if (!owner || !owner->gameObject()) return "a control";
  return std::string(owner->className()) + " '" + owner->gameObject()->path() + "'";
}

}  // namespace

// Splitting at the last dot keeps earlier dots in the class: "A.B.open" gives "A.B" and "open". A
// malformed name such as "open" or "A." goes whole into className with an empty operation.
bool splitActionName(const std::string& name, std::string& className, std::string& operation) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
    logError("action '", name, "' is not of the form Class.operation");
    className = name;
    operation.clear();
    return false;
  }
  className = name.substr(0, dot);
  operation = name.substr(dot + 1);
  return true;
}

bool invokeNamedAction(const std::string& className, const std::string& operation, const std::vector<Value>& args,
                       const Weak<Component>& target, const Component* owner) {
  std::string name = className + "." + operation;
  const ClassInfo* cls = Inspector::get().find(className);
  if (!cls) {
    logError("action '", name, "' of ", ownerName(owner), ": no such class");
    return false;
  }
  // The lookup includes the argument count, so a value appended by ActionList::invoke counts as
  // well.
  const OperationInfo* op = cls->operation(operation, args.size());
  if (!op) {
    logError("action '", name, "' of ", ownerName(owner), ": ", className, " has no operation ", operation);
    return false;
  }
  Component* self = nullptr;
  // A generation of 0 means no target was set. A target that was set but has since been destroyed
  // fails here and does not fall back to the class-wide instance.
  if (target.id().generation != 0) {
    Component* t = target.get();
    if (!t) {
      logWarning("action '", name, "' of ", ownerName(owner), ": its target was destroyed");
      return false;
    }
    // A target may name any component of the object that holds the class.
    if (cls->isA(t)) self = t;
    else if (GameObject* go = t->gameObject())
      for (auto& c : go->components())
        if (cls->isA(c.get()) && c->alive()) {
          self = c.get();
          break;
        }
    if (!self) {
      logError("action '", name, "' of ", ownerName(owner), ": target '", t->gameObject() ? t->gameObject()->path() : "?",
               "' has no ", className);
      return false;
    }
  } else {
    self = cls->instance ? cls->instance() : nullptr;
    if (!self) {
      logError("action '", name, "' of ", ownerName(owner), ": no instance of ", className, " is loaded");
      return false;
    }
  }
  std::string err;
  bool ok = false;
  // The id is copied before the call because the operation may destroy its own component; the
  // handler looks it up again and passes null if it is gone.
  ObjectId who = self->id();
  try {
    ok = op->invoke(self, args, err);
  } catch (...) {
    World::current().componentFaulted(Object::findExisting(who) ? self : nullptr, "action '" + name + "'",
                                      std::current_exception());
    return false;
  }
  if (!ok) {
    logError("action '", name, "' of ", ownerName(owner), ": ", err);
    return false;
  }
  return true;
}

// The owner may be destroyed by its own listener, so its id is taken first and the pointer is
// handed on only if that id still exists.
void runListener(const Component* owner, const std::string& name, const std::function<void()>& call) {
  ObjectId who = owner ? owner->id() : ObjectId{};
  try {
    call();
  } catch (...) {
    Component* self = Object::findExisting(who) ? const_cast<Component*>(owner) : nullptr;
    World::current().componentFaulted(self, "action '" + name + "'", std::current_exception());
  }
}

}  // namespace detail
}  // namespace engine
