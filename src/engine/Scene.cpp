/*
 * Resolves a slash-separated path from the root objects, moving on to the next root of the same
 * name when the rest is not found.
 */
#include "engine/Scene.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->destroyed() || r->name != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

}  // namespace engine
