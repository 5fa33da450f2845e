#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/World.h"

namespace engine {


/// One named action of a control: `className.operation` with its arguments, invoked through the
/// inspector on `target` (or on the class-wide instance when no target is set), or, for a
/// listener added at run time, through `fn` (the name still tells what it is).
template <class... A>
struct BasicAction {
  std::string className;
  std::string operation;
  std::vector<Value> args;
  Weak<Component> target;
  std::function<void(A...)> fn;
  /// "Class.operation".
  std::string name() const { return className + "." + operation; }
};

/// A click action of a button.
using ClickAction = BasicAction<>;

namespace detail {
/// Splits "Class.operation" at its last dot; false (with a logged message) when malformed.
bool splitActionName(const std::string& name, std::string& className, std::string& operation);
/// Invokes an action through the inspector; logs what went wrong (naming the action and the
/// owner) and returns false on failure.
bool invokeNamedAction(const std::string& className, const std::string& operation,
                       const std::vector<Value>& args, const Weak<Component>& target,
                       const Component* owner);
/// Runs a run-time listener of a control; an exception it throws is reported against the control.
void runListener(const Component* owner, const std::string& name, const std::function<void()>& call);
/// Converts the value a control passes to its actions (a slider's float, a field's text, ...).
inline Value actionArg(float v) { return Value(v); }
/// Converts an int passed to actions.
inline Value actionArg(int v) { return Value(v); }
/// Converts a bool passed to actions.
inline Value actionArg(bool v) { return Value(v); }
/// Converts a text passed to actions.
inline Value actionArg(const std::string& v) { return Value(v); }
}  // namespace detail

/// The ordered actions of one event of a control (a click, a value change). Actions of a
/// value event receive the new value as their last argument.
template <class... A>
class ActionList {
 public:
  using Action = BasicAction<A...>;

  /// Adds `Class.operation` with arguments, on target (null: the class-wide instance).
  Action& add(const std::string& name, std::vector<Value> args = {}, Component* target = nullptr) {
    Action a;
    detail::splitActionName(name, a.className, a.operation);
    a.args = std::move(args);
    a.target.reset(target);
    actions.push_back(std::move(a));
    return actions.back();
  }
  /// Adds a run-time listener that carries a name.
  Action& add(const std::string& name, std::vector<Value> args, std::function<void(A...)> fn) {
    Action& a = add(name, std::move(args), static_cast<Component*>(nullptr));
    a.fn = std::move(fn);
    return a;
  }
  /// Removes every action with that name.
  void remove(const std::string& name) {
    std::erase_if(actions, [&](const Action& a) { return a.name() == name; });
  }
  /// Whether an action with that name is in the list.
  bool contains(const std::string& name) const {
    for (auto& a : actions)
      if (a.name() == name) return true;
    return false;
  }
  /// Removes every action.
  void clear() { actions.clear(); }
  /// Number of actions (the console's `.count`).
  size_t size() const { return actions.size(); }
  /// True without actions.
  bool empty() const { return actions.empty(); }
  /// The actions in order.
  auto begin() const { return actions.begin(); }
  /// End of the actions.
  auto end() const { return actions.end(); }

  /// Runs every action in order. The list is copied first, so an action may change it (or
  /// destroy the control) without disturbing this run.
  void invoke(const Component* owner, A... values) const {
    if (actions.empty()) return;
    std::vector<Action> snapshot = actions;
    for (auto& a : snapshot) {
      if (a.fn) {
        detail::runListener(owner, a.name(), [&] { a.fn(values...); });
        continue;
      }
      std::vector<Value> args = a.args;
      (args.push_back(detail::actionArg(values)), ...);
      detail::invokeNamedAction(a.className, a.operation, args, a.target, owner);
    }
  }
  /// Points targets inside a copied tree at the copies.
  void remap(const CloneMap& map) {
    for (auto& a : actions) map.remap(a.target);
  }

  std::vector<Action> actions;
};

}  // namespace engine
