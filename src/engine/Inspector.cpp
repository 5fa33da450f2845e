/*
 * Looks up registered classes, enumerations, fields and operations by name or type, and redirects
 * references in copied components. Registration fills the maps through the templates in the
 * header; the code here mostly reads them. A missing entry gives null or an empty optional, except
 * that an enumeration value without a name becomes its number as text.
 */
#include "engine/Inspector.h"

namespace engine {

std::optional<int> EnumInfo::valueOf(const std::string& n) const {
  for (auto& [v, s] : values)
    if (s == n) return v;
  return std::nullopt;
}

std::string EnumInfo::nameOf(int v) const {
  for (auto& [x, s] : values)
    if (x == v) return s;
  return std::to_string(v);
}

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

// An exact arity wins; otherwise the first operation of that name is returned, so invoking it can
// report the wrong argument count instead of an unknown name.
const OperationInfo* ClassInfo::operation(const std::string& n, size_t arity) const {
  const OperationInfo* any = nullptr;
  for (auto& o : operations)
    if (o.name == n) {
      if (o.arity == arity) return &o;
      if (!any) any = &o;
    }
  return any;
}

const OperationInfo* ClassInfo::operation(const std::string& n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

Inspector& Inspector::get() {
  // Built on first use, so registrations made by static initialisers in other files work in any
  // order.
  static Inspector inspector;
  return inspector;
}

const ClassInfo* Inspector::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const EnumInfo* Inspector::enumFor(std::type_index t) const {
  auto it = enums_.find(t);
  return it == enums_.end() ? nullptr : &it->second;
}

const EnumInfo* Inspector::enumNamed(const std::string& name) const {
  auto it = enumNames_.find(name);
  return it == enumNames_.end() ? nullptr : enumFor(it->second);
}

const ClassInfo* Inspector::classOf(const Component* c) const {
  if (auto* exact = find(std::string(c->className()))) return exact;
  // Reached for a class not registered under its own name; the first match in alphabetical order
  // is taken, not the most derived.
  for (auto& [n, info] : classes_)
    if (info->isA(c)) return info.get();
  return nullptr;
}

std::vector<std::string> Inspector::classNames() const {
  std::vector<std::string> out;
  for (auto& [n, info] : classes_) out.push_back(n);
  return out;
}

void Inspector::remapReferences(Component* copy, const CloneMap& map) const {
  std::type_index type(typeid(*copy));
  // The cached field pointers point into the ClassInfo objects; registerClass clears the cache
  // because replacing a class would leave them dangling.
  auto it = remapCache_.find(type);
  if (it == remapCache_.end()) {
    std::vector<const FieldInfo*> fields;
    for (auto& [n, info] : classes_)
      if (info->isA(copy))
        for (auto& f : info->fields)
          if (f.remap) fields.push_back(&f);
    it = remapCache_.emplace(type, std::move(fields)).first;
  }
  // A field registered by a class and by its base is remapped twice; the second finds the copy
  // outside the map and leaves it.
  for (const FieldInfo* f : it->second) f->remap(copy, map);
}

namespace detail {
const EnumInfo* enumFor(std::type_index t) { return Inspector::get().enumFor(t); }
}  // namespace detail

}  // namespace engine
