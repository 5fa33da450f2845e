#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationController.h"

namespace engine {

/// Loads animation controller files once and shares them between animators.
class AnimationLibrary {
 public:
  /// The process-wide library.
  static AnimationLibrary& get();

  /// The controller at path (relative to the animations folder or absolute; ".json" may be left
  /// out); null when it is missing or malformed, reported once with the file and the fault.
  std::shared_ptr<const AnimationController> load(const std::string& path);
  /// Forgets every loaded controller (animators keep the ones they hold).
  void clear() { cache_.clear(); }
  /// The folder relative paths start from: the one set, else the asset root's "animations".
  std::string root() const;
  /// Sets the folder relative paths start from (empty: back to the default).
  void setRoot(std::string dir) { root_ = std::move(dir); }

 private:
  AnimationLibrary() = default;
  std::string root_;
  std::unordered_map<std::string, std::shared_ptr<const AnimationController>> cache_;
};

}  // namespace engine
