#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Value.h"

/// Lists the handles of a panel's handle struct, so a checked bind can visit them by name:
/// `struct TopBarHandles { engine::Weak<engine::Text> energy; ... KIT_HANDLES(energy, ...) };`
/// Every listed handle is required; a member left out of the list is optional.
#define KIT_HANDLES(...)                                                      \
  template <class KitVisitor>                                                 \
  void forEachHandle(KitVisitor&& kitVisit) const {                          \
    KIT_FOR_EACH(KIT_VISIT_HANDLE, __VA_ARGS__)                              \
  }

#define KIT_VISIT_HANDLE(h) kitVisit(#h, h);
#define KIT_PARENS ()
#define KIT_EXPAND(...) KIT_EXPAND3(KIT_EXPAND3(KIT_EXPAND3(KIT_EXPAND3(__VA_ARGS__))))
#define KIT_EXPAND3(...) KIT_EXPAND2(KIT_EXPAND2(KIT_EXPAND2(KIT_EXPAND2(__VA_ARGS__))))
#define KIT_EXPAND2(...) KIT_EXPAND1(KIT_EXPAND1(KIT_EXPAND1(KIT_EXPAND1(__VA_ARGS__))))
#define KIT_EXPAND1(...) __VA_ARGS__
#define KIT_FOR_EACH(macro, ...) __VA_OPT__(KIT_EXPAND(KIT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KIT_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(KIT_FOR_EACH_AGAIN KIT_PARENS(macro, __VA_ARGS__))
#define KIT_FOR_EACH_AGAIN() KIT_FOR_EACH_STEP

namespace velmora::kit {

/// A handle a checked bind found missing: which panel, which handle, and the controller bound.
struct BindFault {
  std::string panel;
  std::string handle;
  std::string controller;
  /// The path of the controller's object (empty without a controller).
  std::string object;
  /// What is wrong, when it is not a missing handle ("action 'X.y': X has no operation y").
  std::string problem{};
  /// "panel 'TopBar': handle 'energyText' is missing (bound by EnergySystem 'MenuCanvas/TopBar')".
  std::string message() const;
};

/// The faults of every checked bind since the last clear, for the scene check.
class BindFaults {
 public:
  /// Records a fault and logs it as an error.
  static void report(BindFault fault);
  /// The faults recorded so far.
  static const std::vector<BindFault>& all();
  /// Forgets them (the scene check does, before it builds a scene).
  static void clear();
};

namespace detail {
/// The description of a controller for messages ("EnergySystem 'MenuCanvas/TopBar'").
std::string describe(const engine::Object* controller);
/// The path of a controller's object ("" when it has none).
std::string objectPath(const engine::Object* controller);
/// Why `name` is not a registered `Class.operation` that takes these arguments ("" when it is).
std::string operationProblem(const std::string& name, const std::vector<engine::Value>& args);

template <class T>
bool present(const engine::Weak<T>& h) {
  return h.get() != nullptr;
}
template <class T>
bool present(const std::vector<engine::Weak<T>>& list) {
  if (list.empty()) return false;
  for (auto& h : list)
    if (!h.get()) return false;
  return true;
}
}  // namespace detail

/// Checks that every handle of a panel's handle struct names a live object, reporting each
/// missing one (panel and handle by name) to the log and to the scene check; a list of handles
/// counts as missing when empty or when one of its entries is. True when all are there.
template <class Handles, class Controller = engine::Object>
bool checkHandles(const std::string& panel, const Handles& handles, const Controller* controller = nullptr) {
  const engine::Object* named = nullptr;
  if constexpr (std::is_base_of_v<engine::Object, Controller>) named = controller;
  bool ok = true;
  handles.forEachHandle([&](const char* name, const auto& h) {
    if (detail::present(h)) return;
    ok = false;
    BindFaults::report({panel, name, detail::describe(named), detail::objectPath(named)});
  });
  return ok;
}

/// The one checked call by which a controller takes its panel's handles: checks them (see
/// checkHandles) and hands them to `controller->bind(handles)` in every case, so the handles
/// that are there still work. True when none was missing.
template <class Controller, class Handles>
bool bind(Controller* controller, const std::string& panel, const Handles& handles) {
  bool ok = checkHandles(panel, handles, controller);
  controller->bind(handles);
  return ok;
}

/// The same checked call for a controller that takes its handles through a function (a class
/// that should not know the panel's handle type): `fn(*controller, handles)`.
template <class Controller, class Handles, class Fn>
bool bind(Controller* controller, const std::string& panel, const Handles& handles, Fn&& fn) {
  bool ok = checkHandles(panel, handles, controller);
  fn(*controller, handles);
  return ok;
}

}  // namespace velmora::kit
