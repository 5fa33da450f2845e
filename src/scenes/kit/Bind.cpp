/*
 * Words the messages for handles missing in a checked bind and keeps the faults in one list shared
 * by the whole program. A fault is logged and stored as it is reported, and stays there until the
 * list is cleared.
 */
#include "scenes/kit/Bind.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace velmora::kit {
namespace {
std::vector<BindFault>& faults() {
  static std::vector<BindFault> list;
  return list;
}
}  // namespace

std::string BindFault::message() const {
  std::string m = "panel '" + panel + "': handle '" + handle + "' is missing";
  if (!controller.empty()) m += " (bound by " + controller + ")";
  return m;
}

void BindFaults::report(BindFault fault) {
  engine::logError(fault.message());
  faults().push_back(std::move(fault));
}

const std::vector<BindFault>& BindFaults::all() { return faults(); }

void BindFaults::clear() { faults().clear(); }

namespace detail {
std::string describe(const engine::Object* controller) {
  // A null controller and an object that is not a component both fail this cast and give an empty
  // description, which message() leaves out.
  auto* c = dynamic_cast<const engine::Component*>(controller);
  if (!c) return {};
  std::string d(c->className());
  if (c->gameObject()) d += " '" + c->gameObject()->path() + "'";
  return d;
}
std::string objectPath(const engine::Object* controller) {
  auto* c = dynamic_cast<const engine::Component*>(controller);
  return c && c->gameObject() ? c->gameObject()->path() : std::string();
}
}  // namespace detail

}  // namespace velmora::kit
