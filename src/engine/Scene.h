#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

/// A loaded scene: its name, build position and root objects.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
  Scene(const Scene&) = delete;

  std::string name;
  int buildIndex = -1;

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// True once built and activated; objects of a scene that is being built run no hooks.
  bool running() const { return running_; }
  /// Finds an object by a slash-separated path from a root ("Canvas/Panel").
  GameObject* Find(std::string_view path) const;

 private:
  friend class World;
  friend class GameObject;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool running_ = false;
  bool persistent_ = false;
};

}  // namespace engine
