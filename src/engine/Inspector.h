#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Value.h"
#include "engine/World.h"

namespace engine {

/// The value names of an enumeration, by value.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<int, std::string>> values;
  std::optional<int> valueOf(const std::string& n) const;
  std::string nameOf(int v) const;
};

/// A field or property of a class as the console and click actions see it.
struct FieldInfo {
  std::string name;
  /// Value fields (numbers, booleans, strings, enumeration names).
  std::function<std::optional<Value>(Component*)> get;
  std::function<bool(Component*, const Value&, std::string&)> set;
  /// Reference fields: the object or component referred to.
  std::function<Object*(Component*)> ref;
  /// Containers: the number of elements.
  std::function<size_t(Component*)> count;
  /// Containers of references: element i.
  std::function<Object*(Component*, size_t)> element;
  /// Reference fields (weak, raw, containers of them, action lists): points the field of a copy
  /// made by Instantiate at the copies of targets inside the copied tree.
  std::function<void(Component*, const CloneMap&)> remap;
  /// A reference the scene must set: the scene check fails while it reads as null.
  bool required = false;
};

/// An operation (method) callable by name with loosely typed arguments.
struct OperationInfo {
  std::string name;
  size_t arity = 0;
  std::function<bool(Component*, const std::vector<Value>&, std::string&)> invoke;
  /// Whether arguments would convert to the parameters, without calling (the scene check's test).
  std::function<bool(const std::vector<Value>&, std::string&)> accepts;
};

/// Everything the inspector knows of one component class.
struct ClassInfo {
  std::string name;
  /// The class-wide instance (registered, else found in the loaded scenes), or null.
  std::function<Component*()> instance;
  /// Whether a component is of this class.
  std::function<bool(const Component*)> isA;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(const std::string& n) const;
  /// The operation with that name taking that many arguments (any arity when none matches exactly).
  const OperationInfo* operation(const std::string& n, size_t arity) const;
  const OperationInfo* operation(const std::string& n) const;
};

class Inspector;

namespace detail {

template <class T>
struct IsWeak : std::false_type {};
template <class T>
struct IsWeak<Weak<T>> : std::true_type {};

template <class T>
concept Container = requires(const T& t) {
  t.size();
  t.begin();
} && !std::is_same_v<T, std::string>;

const EnumInfo* enumFor(std::type_index t);

/// True when n is a whole number that an integer of type I holds; otherwise false with a message
/// (a value out of range is refused, never wrapped).
template <class I>
bool integerInRange(double n, const Value& v, std::string& err) {
  if (std::trunc(n) != n) {
    err = "expected an integer, got '" + valueToString(v) + "'";
    return false;
  }
  // Powers of two are exact in a double, so the bounds compare without rounding.
  const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);
  const double low = std::numeric_limits<I>::is_signed ? -high : 0.0;
  if (n < low || n >= high) {
    err = "'" + valueToString(v) + "' is out of range (" + std::to_string(std::numeric_limits<I>::min()) + " to " +
          std::to_string(std::numeric_limits<I>::max()) + ")";
    return false;
  }
  return true;
}

/// Converts a loosely typed value to a parameter of type P.
template <class P>
bool convert(const Value& v, P& out, std::string& err) {
  using D = std::decay_t<P>;
  if constexpr (std::is_same_v<D, std::string>) {
    out = valueToString(v);
    return true;
  } else if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&v)) { out = *b; return true; }
    if (auto n = valueToNumber(v)) { out = *n != 0; return true; }
    err = "expected true or false, got '" + valueToString(v) + "'";
    return false;
  } else if constexpr (std::is_enum_v<D>) {
    const EnumInfo* e = enumFor(typeid(D));
    if (auto* s = std::get_if<std::string>(&v); s && e) {
      if (auto x = e->valueOf(*s)) { out = static_cast<D>(*x); return true; }
      err = "'" + *s + "' is not a value of " + e->name;
      return false;
    }
    if (auto n = valueToNumber(v)) {
      if (!integerInRange<int>(*n, v, err)) return false;
      out = static_cast<D>(static_cast<int>(*n));
      return true;
    }
    err = "expected an enumeration value, got '" + valueToString(v) + "'";
    return false;
  } else if constexpr (std::is_integral_v<D>) {
    auto n = valueToNumber(v);
    if (!n) {
      err = "expected an integer, got '" + valueToString(v) + "'";
      return false;
    }
    if (!integerInRange<D>(*n, v, err)) return false;
    out = static_cast<D>(*n);
    return true;
  } else if constexpr (std::is_floating_point_v<D>) {
    auto n = valueToNumber(v);
    if (!n) { err = "expected a number, got '" + valueToString(v) + "'"; return false; }
    out = static_cast<D>(*n);
    return true;
  } else {
    err = "unsupported parameter type";
    return false;
  }
}

template <class M>
std::optional<Value> toValue(const M& m) {
  using D = std::decay_t<M>;
  if constexpr (std::is_same_v<D, bool>) return Value(m);
  else if constexpr (std::is_enum_v<D>) {
    if (const EnumInfo* e = enumFor(typeid(D))) return Value(e->nameOf(static_cast<int>(m)));
    return Value(static_cast<int>(m));
  } else if constexpr (std::is_integral_v<D>) return Value(static_cast<int>(m));
  else if constexpr (std::is_floating_point_v<D>) return Value(static_cast<float>(m));
  else if constexpr (std::is_convertible_v<const D&, std::string>) return Value(std::string(m));
  else return std::nullopt;
}

template <class D>
constexpr bool isValueType = std::is_arithmetic_v<D> || std::is_enum_v<D> || std::is_same_v<D, std::string>;

template <class T>
Component* findInstance() {
  if constexpr (requires { T::instance.get(); }) return T::instance.get();
  else if constexpr (requires { T::_instance.get(); }) return T::_instance.get();
  else if constexpr (requires { T::Instance.get(); }) return T::Instance.get();
  else return World::exists() ? World::current().FindObjectOfType<T>() : nullptr;
}

}  // namespace detail

/// Fluent registration of one class's fields and operations.
template <class F>
struct FnArgs;
template <class C, class R, class... P>
struct FnArgs<R (C::*)(P...)> { using type = std::tuple<std::decay_t<P>...>; };
template <class C, class R, class... P>
struct FnArgs<R (C::*)(P...) const> { using type = std::tuple<std::decay_t<P>...>; };

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  /// A public data member: value, reference or container, chosen by its type.
  template <class M>
  ClassBuilder& field(const std::string& name, M T::*member) {
    using D = std::decay_t<M>;
    FieldInfo f;
    f.name = name;
    if constexpr (detail::isValueType<D>) {
      f.get = [member](Component* c) { return detail::toValue(static_cast<T*>(c)->*member); };
      f.set = [member](Component* c, const Value& v, std::string& err) {
        D tmp{};
        if (!detail::convert(v, tmp, err)) return false;
        static_cast<T*>(c)->*member = tmp;
        return true;
      };
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
      f.ref = [member](Component* c) -> Object* { return static_cast<T*>(c)->*member; };
      f.remap = [member](Component* c, const CloneMap& m) {
        auto& p = static_cast<T*>(c)->*member;
        p = m.remap(p);
      };
    } else if constexpr (detail::IsWeak<D>::value) {
      f.ref = [member](Component* c) -> Object* { return (static_cast<T*>(c)->*member).get(); };
      f.remap = [member](Component* c, const CloneMap& m) { m.remap(static_cast<T*>(c)->*member); };
    } else if constexpr (detail::Container<D>) {
      f.count = [member](Component* c) { return static_cast<size_t>((static_cast<T*>(c)->*member).size()); };
      using E = std::decay_t<decltype(*std::begin(std::declval<D&>()))>;
      if constexpr (std::is_pointer_v<E> && std::is_base_of_v<Object, std::remove_pointer_t<E>>) {
        f.element = [member](Component* c, size_t i) -> Object* {
          auto& cont = static_cast<T*>(c)->*member;
          if (i >= cont.size()) return nullptr;
          auto it = std::begin(cont);
          std::advance(it, static_cast<long>(i));
          return *it;
        };
      } else if constexpr (detail::IsWeak<E>::value) {
        f.element = [member](Component* c, size_t i) -> Object* {
          auto& cont = static_cast<T*>(c)->*member;
          if (i >= cont.size()) return nullptr;
          auto it = std::begin(cont);
          std::advance(it, static_cast<long>(i));
          return it->get();
        };
      }
      if constexpr (requires(D& d, const CloneMap& m) { d.remap(m); }) {
        // Lists that know their own references (a control's actions and their targets).
        f.remap = [member](Component* c, const CloneMap& m) { (static_cast<T*>(c)->*member).remap(m); };
      } else if constexpr (detail::IsWeak<E>::value) {
        f.remap = [member](Component* c, const CloneMap& m) {
          for (auto& w : static_cast<T*>(c)->*member) m.remap(w);
        };
      } else if constexpr (std::is_pointer_v<E> && std::is_base_of_v<Object, std::remove_pointer_t<E>>) {
        f.remap = [member](Component* c, const CloneMap& m) {
          for (auto& p : static_cast<T*>(c)->*member) p = m.remap(p);
        };
      }
    } else {
      static_assert(sizeof(D) == 0, "field type not supported by the inspector");
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// A read-only or read-write property given by accessors.
  template <class G>
  ClassBuilder& property(const std::string& name, G getter) {
    FieldInfo f;
    f.name = name;
    using R = std::decay_t<std::invoke_result_t<G, T&>>;
    if constexpr (detail::isValueType<R>) {
      f.get = [getter](Component* c) { return detail::toValue(getter(*static_cast<T*>(c))); };
    } else {
      f.ref = [getter](Component* c) -> Object* { return getter(*static_cast<T*>(c)); };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class G, class S>
  ClassBuilder& property(const std::string& name, G getter, S setter) {
    property(name, getter);
    using R = std::decay_t<std::invoke_result_t<G, T&>>;
    info_.fields.back().set = [setter](Component* c, const Value& v, std::string& err) {
      R tmp{};
      if (!detail::convert(v, tmp, err)) return false;
      setter(*static_cast<T*>(c), tmp);
      return true;
    };
    return *this;
  }

  /// A member function with int, float, bool, string or enumeration parameters.
  template <class R, class... P>
  ClassBuilder& op(const std::string& name, R (T::*fn)(P...)) {
    return addOperation<P...>(name, fn);
  }
  /// A const member function with int, float, bool, string or enumeration parameters.
  template <class R, class... P>
  ClassBuilder& op(const std::string& name, R (T::*fn)(P...) const) {
    return addOperation<P...>(name, fn);
  }

  /// Marks the field registered last as a reference the scene must set.
  ClassBuilder& required() {
    if (!info_.fields.empty()) info_.fields.back().required = true;
    return *this;
  }

  /// Narrows the class to the components of T that pass `test`, so one C++ type can be
  /// registered under several names. A copy's references are remapped by its C++ type, so every
  /// such name must register the same reference fields.
  ClassBuilder& only(std::function<bool(const T&)> test) {
    info_.isA = [test = std::move(test)](const Component* c) {
      const T* t = dynamic_cast<const T*>(c);
      return t && test(*t);
    };
    return *this;
  }

  /// Overrides how the class-wide instance is found.
  ClassBuilder& instance(std::function<Component*()> fn) {
    info_.instance = std::move(fn);
    return *this;
  }

 private:
  // Both op overloads land here: only the member pointer's constness differs between them.
  template <class... P, class F>
  ClassBuilder& addOperation(const std::string& name, F fn) {
    OperationInfo o;
    o.name = name;
    o.arity = sizeof...(P);
    o.invoke = [fn](Component* c, const std::vector<Value>& args, std::string& err) {
      if (args.size() != sizeof...(P)) {
        err = "takes " + std::to_string(sizeof...(P)) + " argument(s), got " + std::to_string(args.size());
        return false;
      }
      return callWith(static_cast<T*>(c), fn, args, err, std::index_sequence_for<P...>{});
    };
    o.accepts = [](const std::vector<Value>& args, std::string& err) {
      return acceptsArgs<std::decay_t<P>...>(args, err, std::index_sequence_for<P...>{});
    };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  template <class F, size_t... I>
  static bool callWith(T* self, F fn, const std::vector<Value>& args, std::string& err,
                       std::index_sequence<I...>) {
    using Args = typename FnArgs<F>::type;
    Args converted;
    bool ok = true;
    ((ok = ok && detail::convert(args[I], std::get<I>(converted), err)), ...);
    if (!ok) return false;
    (self->*fn)(std::get<I>(converted)...);
    return true;
  }
  template <class... P, size_t... I>
  static bool acceptsArgs(const std::vector<Value>& args, std::string& err, std::index_sequence<I...>) {
    if (args.size() != sizeof...(P)) {
      err = "takes " + std::to_string(sizeof...(P)) + " argument(s), got " + std::to_string(args.size());
      return false;
    }
    std::tuple<P...> converted;
    bool ok = true;
    ((ok = ok && detail::convert(args[I], std::get<I>(converted), err)), ...);
    return ok;
  }
  ClassInfo& info_;
};

/// The registry of component classes, their fields, properties and operations, and enumerations.
class Inspector {
 public:
  static Inspector& get();

  template <class T>
  void registerClass(const std::string& name, void (*describe)(ClassBuilder<T>&)) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->instance = [] { return detail::findInstance<T>(); };
    info->isA = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    ClassBuilder<T> b(*info);
    describe(b);
    classes_[name] = std::move(info);
    remapCache_.clear();
  }
  template <class E>
  void registerEnum(const std::string& name, std::vector<std::pair<int, std::string>> values) {
    enums_.insert_or_assign(std::type_index(typeid(E)), EnumInfo{name, std::move(values)});
    enumNames_.insert_or_assign(name, std::type_index(typeid(E)));
  }

  const ClassInfo* find(const std::string& name) const;
  const EnumInfo* enumFor(std::type_index t) const;
  const EnumInfo* enumNamed(const std::string& name) const;
  /// The class info whose class the component is (exact name first).
  const ClassInfo* classOf(const Component* c) const;
  std::vector<std::string> classNames() const;
  /// Points every registered reference field of a copy (of its class and of every registered
  /// class it derives from) at the copies inside the copied tree.
  void remapReferences(Component* copy, const CloneMap& map) const;

 private:
  /// The remapping fields of each dynamic type, gathered once.
  mutable std::map<std::type_index, std::vector<const FieldInfo*>> remapCache_;
  std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
  std::map<std::type_index, EnumInfo> enums_;
  std::map<std::string, std::type_index> enumNames_;
};

}  // namespace engine

/// Registers a component class with the inspector: `ENGINE_INSPECT(Foo) { cls.field("x", &Foo::x); }`
#define ENGINE_INSPECT(T)                                                                        \
  static void engineInspect_##T(::engine::ClassBuilder<T>& cls);                                 \
  [[maybe_unused]] static const bool engineInspectRegistered_##T =                              \
      (::engine::Inspector::get().registerClass<T>(#T, &engineInspect_##T), true);               \
  static void engineInspect_##T([[maybe_unused]] ::engine::ClassBuilder<T>& cls)

/// Registers an enumeration's value names: `ENGINE_ENUM(Themes, {{0,"Beach"},...})`.
#define ENGINE_ENUM(E, ...)                                                                      \
  [[maybe_unused]] static const bool engineEnumRegistered_##E =                                 \
      (::engine::Inspector::get().registerEnum<E>(#E, __VA_ARGS__), true)
