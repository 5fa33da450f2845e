#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Value.h"

namespace velmora {

/// Reaches the match scene's shared bindings (the binding registry and the match controller) by
/// their field and operation names, through the inspector, so the wardrobe reads exactly the
/// objects those components publish under their authored names.
class SceneLinks {
 public:
  /// Class names of the binding registry and the match controller (tests may point them at fixtures).
  static inline std::string referencesClass = "References";
  static inline std::string controllerClass = "GameController";

  /// The class-wide instance of the binding registry, or null.
  static engine::Component* references();
  /// The class-wide instance of the match controller, or null.
  static engine::Component* controller();
  /// The class-wide instance of any inspected class, or null.
  static engine::Component* instanceOf(const std::string& className);
  /// Writes a value field; false when the holder or the field is missing or refuses the value.
  static bool set(engine::Component* holder, const std::string& field, const engine::Value& value);

  /// The object a reference field names: the field's object, or the object of the component it holds.
  static engine::GameObject* object(engine::Component* holder, const std::string& field);
  /// The component of type T a reference field names (looked up on the object when it names one).
  template <class T>
  static T* component(engine::Component* holder, const std::string& field) {
    engine::Object* o = reference(holder, field);
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g->GetComponent<T>();
    if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject() ? c->gameObject()->GetComponent<T>() : nullptr;
    return nullptr;
  }
  /// A text or sprite-id field's value ("" when missing).
  static std::string text(engine::Component* holder, const std::string& field);
  /// Runs an operation without arguments; false when the holder or the operation is missing.
  static bool call(engine::Component* holder, const std::string& operation);

 private:
  static engine::Object* reference(engine::Component* holder, const std::string& field);
};

}  // namespace velmora
