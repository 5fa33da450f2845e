/*
 * Keeps the faults found while panels are bound to controllers, and supplies the checks and
 * wording for them. A reported fault is logged at once and stays in one shared list until clear is
 * called.
 */
#include "scenes/kit/Bind.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"

namespace velmora::kit {
namespace {
// Being local to the function, the list is built on first use, so a report made during static
// initialisation finds it ready.
std::vector<BindFault>& faults() {
  static std::vector<BindFault> list;
  return list;
}
}  // namespace

std::string BindFault::message() const {
  // A problem text takes precedence, and the handle is named only when there is none.
  std::string m = "panel '" + panel + "': " + (problem.empty() ? "handle '" + handle + "' is missing" : problem);
  if (!controller.empty()) m += " (bound by " + controller + ")";
  return m;
}

void BindFaults::report(BindFault fault) {
  // Logged before the move below, which may leave the fault's strings empty.
  engine::logError(fault.message());
  faults().push_back(std::move(fault));
}

const std::vector<BindFault>& BindFaults::all() { return faults(); }

void BindFaults::clear() { faults().clear(); }

namespace detail {
std::string describe(const engine::Object* controller) {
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
// Returns an empty string when the action can run.
std::string operationProblem(const std::string& name, const std::vector<engine::Value>& args) {
  const std::string where = "action '" + name + "'";
  const size_t dot = name.rfind('.');
  // Splits at the last dot, so "A.B.run" means operation "run" of class "A.B", while "run", ".run"
  // and "A." are refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return where + ": not of the form Class.operation";
  const std::string cls = name.substr(0, dot), op = name.substr(dot + 1);
  const engine::ClassInfo* info = engine::Inspector::get().find(cls);
  if (!info) return where + ": no class " + cls;
  const engine::OperationInfo* found = info->operation(op, args.size());
  if (!found) return where + ": " + cls + " has no operation " + op;
  std::string err;
  // An operation without an accepts check passes here.
  if (found->accepts && !found->accepts(args, err)) return where + ": " + err;
  return {};
}
}  // namespace detail

}  // namespace velmora::kit
