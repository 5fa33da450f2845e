/*
 * Finds audio clips by name through the manifest sounds/sounds.json under the asset root. The
 * manifest is read once, at the first lookup, and then kept. In an effect group a name leads to an
 * array of files, in the music group to a single file.
 */
#include "audio/SoundLibrary.h"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "ads/AdUnits.h"
#include "engine/Log.h"
#include "engine/assets/JsonAsset.h"

namespace velmora {
namespace {

}  // namespace

// The result is an object on every path, so lookups can search it without checking its type; after
// an error it is empty, and each lookup then ends in a warning.
nlohmann::json parseSoundManifest(const std::string& text, const std::string& source) {
  std::string error;
  auto doc = engine::parseJsonAsset(text, error);
  if (!doc) {
    engine::logError(source, ": malformed sound manifest (", error, "); the game plays no sounds");
    return nlohmann::json::object();
  }
  if (!doc->is_object()) {
    engine::logError(source, ": expected an object of sound groups, found ", engine::describeJsonValue(*doc),
                     "; the game plays no sounds");
    return nlohmann::json::object();
  }
  return std::move(*doc);
}

namespace {

const nlohmann::json& manifest() {
  static nlohmann::json data = [] {
    std::string path = assetRoot() + "/sounds/sounds.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      engine::logError(path, ": cannot open the sound manifest; the game plays no sounds");
      return nlohmann::json::object();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseSoundManifest(text.str(), path);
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
  // The order of the checks matters: indexing a const JSON object requires the key to exist, so
  // contains comes before the array test.
  if (g == m.end() || !g->is_object() || !g->contains(name) || !(*g)[name].is_array()) {
    engine::logWarning("sounds.json: no clips for ", group, ".", name);
    return out;
  }
  // Entries that are not strings or give no clip are left out, so the result can be shorter than
  // the list. If it is empty, a pool built from it has length 0 and ignores plays.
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
