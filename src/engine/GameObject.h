#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

/// A node of a scene: a name, a parent, ordered children, an own active flag, a transform and
/// ordered components. Objects are owned by their parent, roots by their scene.
class GameObject : public Object {
 public:
  /// Creates an object under parent, or as a root of the world's active scene when parent is null.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  std::string name;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  /// Position among its siblings (or among its scene's roots).
  size_t siblingIndex() const;
  /// Moves the object under a new parent (null: a root of the parent's... of its own scene).
  void SetParent(GameObject* newParent);
  /// Moves it to a position among its siblings.
  void SetSiblingIndex(size_t index);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself, every ancestor active, and its scene running.
  bool activeInHierarchy() const;
  /// Switches the own active flag; activation and deactivation run their hooks at once.
  void SetActive(bool active);
  /// True once Destroy has been called on it or an ancestor.
  bool destroyed() const { return destroyed_; }

  /// Adds a component; on an active object its Awake and OnEnable run at once.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  /// Adds an already made component.
  Component* attach(std::unique_ptr<Component> c);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Finds a descendant by a slash-separated path of names ("Panel/Button").
  GameObject* Find(std::string_view path) const;
  /// The path of names from the scene root, for messages.
  std::string path() const;

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  std::vector<std::unique_ptr<GameObject>>& siblings();
  void markDestroyedTree();

  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
};

}  // namespace engine
