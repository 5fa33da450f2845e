/*
 * Resolves a requested path to a file, parses it once and hands the same shared controller, or the
 * same null after a failure, to later requests until clear() is called.
 */
#include "engine/anim/AnimationLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/assets/AssetCache.h"

namespace engine {

AnimationLibrary& AnimationLibrary::get() {
  static AnimationLibrary lib;
  return lib;
}

std::string AnimationLibrary::root() const { return root_.empty() ? AssetCache::root() + "/animations" : root_; }

std::shared_ptr<const AnimationController> AnimationLibrary::load(const std::string& path) {
  namespace fs = std::filesystem;
  // The key is the path as it was asked for, so "Menu" and "Menu.json" are parsed and cached
  // separately, and a root changed later does not affect paths already cached.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::string file = fs::path(path).is_absolute() ? path : root() + "/" + path;
  if (!fs::path(file).has_extension()) file += ".json";

  std::shared_ptr<const AnimationController> ctl;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    logError("animations: no controller file '", file, "' (asked for '", path, "')");
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    std::string err;
    ctl = AnimationController::parse(text.str(), file, err);
    if (!ctl) logError("animations: ", err);
  }
  // A faulty file is remembered as such, so it is reported once and not re-read on every play.
  cache_[path] = ctl;
  return ctl;
}

}  // namespace engine
