#include "audio/SoundLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/AdUnits.h"
#include "engine/Log.h"

namespace velmora {
namespace {

const nlohmann::json& manifest() {
  static nlohmann::json data = [] {
    std::string path = assetRoot() + "/sounds/sounds.json";
    std::ifstream in(path);
    if (!in) {
      engine::logError(path, ": cannot open the sound manifest; the game plays no sounds");
      return nlohmann::json::object();
    }
    try {
      return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
      engine::logError(path, ": malformed sound manifest (", e.what(), "); the game plays no sounds");
      return nlohmann::json::object();
    }
  }();
  return data;
}

std::shared_ptr<engine::AudioClip> loadClip(const std::string& file) {
  return engine::AudioClip::load(assetRoot() + "/sounds/" + file);
}

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> SoundLibrary::clips(const std::string& group, const std::string& name) {
  std::vector<std::shared_ptr<engine::AudioClip>> out;
  const auto& m = manifest();
  auto g = m.find(group);
  if (g == m.end() || !g->is_object() || !g->contains(name) || !(*g)[name].is_array()) {
    engine::logWarning("sounds.json: no clips for ", group, ".", name);
    return out;
  }
  for (const auto& f : (*g)[name])
    if (f.is_string())
      if (auto c = loadClip(f.get<std::string>())) out.push_back(std::move(c));
  return out;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::music(const std::string& name) {
  const auto& m = manifest();
  auto g = m.find("music");
  if (g == m.end() || !g->is_object() || !g->contains(name) || !(*g)[name].is_string()) {
    engine::logWarning("sounds.json: no music named ", name);
    return nullptr;
  }
  return loadClip((*g)[name].get<std::string>());
}

}  // namespace velmora
