/*
 * Keeps the scene tree: each object is owned by its parent's child list or, for a root, by its
 * scene's root list. Creating, reparenting, switching and attaching first change the tree or flag,
 * then compare activity and hand the object to the World, which runs the hooks. Activity is not
 * stored but worked out by walking up the parents, so it must be read before a change as well as
 * after. Destroyed objects stay in the tree, marked, and are passed over by lookups and activity
 * checks.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(obj));
  } else {
    Scene* s = World::current().sceneForNewRoots();
    // Without a scene for new roots, the object goes to the persistent one, so it always has an
    // owner.
    if (!s) s = &World::current().persistentScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(obj));
  }
  if (raw->activeInHierarchy()) World::current().activate(raw);
  return raw;
}

GameObject::GameObject(std::string n) : name(std::move(n)) { transform_.owner_ = this; }

GameObject::~GameObject() {
  // Children first, then components, in reverse order of creation.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Scene* GameObject::scene() const { return scene_; }

bool GameObject::activeInHierarchy() const {
  // One inactive or destroyed ancestor is enough to make the whole branch inactive. Only the
  // root's scene is checked for running, and a root without a scene counts as inactive.
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!g->activeSelf_ || g->destroyed_) return false;
    if (!g->parent_) return g->scene_ && g->scene_->running_;
  }
  return false;
}

// Needs a parent or a scene; Create sets the scene in both of its branches before anything can ask
// for siblings.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

size_t GameObject::siblingIndex() const {
  auto& sib = const_cast<GameObject*>(this)->siblings();
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& sib = siblings();
  size_t at = siblingIndex();
  auto self = std::move(sib[at]);
  sib.erase(sib.begin() + static_cast<long>(at));
  // The index counts positions after the removal, and larger values mean the end: in A, B, C,
  // moving A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<long>(index), std::move(self));
}

namespace {
void setSceneTree(GameObject* g, Scene* s, void (*setter)(GameObject*, Scene*)) {
  setter(g, s);
  for (auto& c : g->children()) setSceneTree(c.get(), s, setter);
}
}  // namespace

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  // A dying object is already on its way out (its walk may be running); a live one under a
  // dying parent would be freed with it without its hooks.
  if (destroyed_ || (newParent && newParent->destroyed_)) {
    logWarning("SetParent: '", name, "' or its new parent is being destroyed; not moved");
    return;
  }
  // Walking up from the new parent also catches the object itself; such a move would make a cycle
  // that owns itself and hangs every walk to the root.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      logError("SetParent: '", name, "' cannot become a child of its own descendant");
      return;
    }
  bool wasActive = activeInHierarchy();
  auto& from = siblings();
  size_t at = siblingIndex();
  // Ownership is taken out before the erase, which would otherwise delete this object in the
  // middle of its own method.
  std::unique_ptr<GameObject> self = std::move(from[at]);
  from.erase(from.begin() + static_cast<long>(at));
  Scene* target = newParent ? newParent->scene_ : scene_;
  parent_ = newParent;
  // The whole subtree changes scene before activity is read again, since that depends on the
  // scene. The lambda is written here because a member may reach the private scene_, while the
  // free helper may not.
  setSceneTree(this, target, [](GameObject* g, Scene* s) { g->scene_ = s; });
  (newParent ? newParent->children_ : target->roots_).push_back(std::move(self));
  bool nowActive = activeInHierarchy();
  // Inactive to inactive still walks: a hook of a deactivation in progress may move an object
  // that the walk has not reached yet out of its way.
  if (!wasActive && nowActive) World::current().activate(this);
  else if (!nowActive) World::current().deactivate(this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool nowActive = activeInHierarchy();
  if (!wasActive && nowActive) World::current().activate(this);
  else if (wasActive && !nowActive) World::current().deactivate(this);
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // The object may be active already; activating it again is how the new component gets its hooks.
  if (activeInHierarchy()) World::current().activate(this);
  return raw;
}

GameObject* GameObject::Find(std::string_view p) const {
  auto slash = p.find('/');
  std::string_view head = p.substr(0, slash);
  for (auto& ch : children_) {
    if (ch->destroyed_ || ch->name != head) continue;
    if (slash == std::string_view::npos) return ch.get();
    // A failed branch does not end the search: with two children named Panel, "Panel/Button" tries
    // the second when the first has no Button. Inactive children are found too.
    if (GameObject* g = ch->Find(p.substr(slash + 1))) return g;
  }
  return nullptr;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

// Only marks, freeing nothing, so pointers into the tree still hold afterwards. Components
// destroyed earlier are skipped, so they are not marked dead twice.
void GameObject::markDestroyedTree() {
  destroyed_ = true;
  markDead();
  for (auto& c : components_) {
    if (!c->destroyed_) {
      c->destroyed_ = true;
      c->markDead();
    }
  }
  for (auto& ch : children_) ch->markDestroyedTree();
}

}  // namespace engine
