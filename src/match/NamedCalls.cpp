/*
 * Reaches other classes through the inspector by text names, so callers need no header of the
 * class they use. Each function finds the class, asks it for its instance, then looks up the
 * operation or field, and gives up at the first missing part.
 */
#include "match/NamedCalls.h"

#include "engine/Inspector.h"
#include "engine/Log.h"

namespace velmora {

engine::Component* instanceOf(const std::string& className) {
  const engine::ClassInfo* info = engine::Inspector::get().find(className);
  return info && info->instance ? info->instance() : nullptr;
}

bool callIfPresent(const std::string& className, const std::string& operation, std::vector<engine::Value> args) {
  const engine::ClassInfo* info = engine::Inspector::get().find(className);
  if (!info) return false;
  engine::Component* target = info->instance ? info->instance() : nullptr;
  // The argument count is part of the lookup, so a call with the wrong number of arguments returns
  // false without a log line.
  const engine::OperationInfo* op = info->operation(operation, args.size());
  if (!target || !op) return false;
  std::string error;
  if (!op->invoke(target, args, error)) {
    engine::logError(className, ".", operation, ": ", error);
    return false;
  }
  return true;
}

engine::Object* referenceOf(const std::string& className, const std::string& field) {
  const engine::ClassInfo* info = engine::Inspector::get().find(className);
  if (!info) return nullptr;
  engine::Component* target = info->instance ? info->instance() : nullptr;
  const engine::FieldInfo* f = info->field(field);
  if (!target || !f || !f->ref) return nullptr;
  return f->ref(target);
}

bool intFieldOf(const std::string& className, const std::string& field, int& out) {
  const engine::ClassInfo* info = engine::Inspector::get().find(className);
  if (!info) return false;
  engine::Component* target = info->instance ? info->instance() : nullptr;
  const engine::FieldInfo* f = info->field(field);
  if (!target || !f || !f->get) return false;
  auto v = f->get(target);
  if (!v) return false;
  auto n = engine::valueToNumber(*v);
  if (!n) return false;
  // out is written only here, after every check, so a false return leaves it as it was. A fraction
  // is cut toward zero: 2.9 becomes 2.
  out = static_cast<int>(*n);
  return true;
}

}  // namespace velmora
