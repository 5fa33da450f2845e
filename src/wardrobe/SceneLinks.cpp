/*
 * Reaches components by class name and reads, writes or runs their members by name through the
 * inspector. The accessors look the name up first and then check that the record found offers the
 * needed function, so an unknown name ends in null, false or an empty string.
 */
#include "wardrobe/SceneLinks.h"

#include "engine/Inspector.h"

namespace velmora {
namespace {

// A null holder and an unregistered class both end as a null field, so callers test only the
// result.
const engine::FieldInfo* fieldOf(engine::Component* holder, const std::string& field) {
  if (!holder) return nullptr;
  const engine::ClassInfo* info = engine::Inspector::get().classOf(holder);
  return info ? info->field(field) : nullptr;
}

}  // namespace

engine::Component* SceneLinks::instanceOf(const std::string& cls) {
  const engine::ClassInfo* info = engine::Inspector::get().find(cls);
  return info && info->instance ? info->instance() : nullptr;
}

bool SceneLinks::set(engine::Component* holder, const std::string& field, const engine::Value& value) {
  const engine::FieldInfo* f = fieldOf(holder, field);
  std::string err;
  // The setter's error text is dropped; callers learn only that the write did not happen.
  return f && f->set && f->set(holder, value, err);
}

engine::Component* SceneLinks::references() { return instanceOf(referencesClass); }
engine::Component* SceneLinks::controller() { return instanceOf(controllerClass); }

engine::Object* SceneLinks::reference(engine::Component* holder, const std::string& field) {
  const engine::FieldInfo* f = fieldOf(holder, field);
  return f && f->ref ? f->ref(holder) : nullptr;
}

engine::GameObject* SceneLinks::object(engine::Component* holder, const std::string& field) {
  engine::Object* o = reference(holder, field);
  if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject();
  return nullptr;
}

std::string SceneLinks::text(engine::Component* holder, const std::string& field) {
  const engine::FieldInfo* f = fieldOf(holder, field);
  if (!f || !f->get) return {};
  auto v = f->get(holder);
  if (!v) return {};
  // A field holding another type, such as a number, also gives "", just like a missing one.
  if (auto* s = std::get_if<std::string>(&*v)) return *s;
  return {};
}

bool SceneLinks::call(engine::Component* holder, const std::string& operation) {
  if (!holder) return false;
  const engine::ClassInfo* info = engine::Inspector::get().classOf(holder);
  // The 0 asks for the overload without arguments, matching the empty list passed to invoke.
  const engine::OperationInfo* op = info ? info->operation(operation, 0) : nullptr;
  if (!op) return false;
  std::string err;
  return op->invoke(holder, {}, err);
}

}  // namespace velmora
