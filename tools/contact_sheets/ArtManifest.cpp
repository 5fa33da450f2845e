#include "ArtManifest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace velmora::sheets {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

namespace {

// Reads and parses one JSON file; the category order of the catalogue matters, so objects keep
// their order.
bool readJson(const fs::path& file, ojson& out, std::string& err) {
  std::ifstream in(file);
  if (!in) {
    err = file.string() + ": cannot open";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    out = ojson::parse(text.str());
  } catch (const ojson::parse_error& e) {
    err = file.string() + ": not valid JSON: " + e.what();
    return false;
  }
  return true;
}

// An absent key and a value that is not text both give an empty string, so callers only have to
// test for empty. It may also be called on a value that is no object, because find then returns
// end().
std::string stringAt(const ojson& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

std::string textOf(const fs::path& file, std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": cannot open");
    return {};
  }
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The models the sheets show, as the game's rig gives them: base models 0 to 3 with their
// lips, then each model set that is not a base model's repeat.
void looksOf(const ModelRig& rig, ArtManifest& m) {
  static const char* kIndex[] = {"body", "face", "eyebrows", "hair", "closedEye"};
  for (int k = 0; k < 4; ++k) {
    auto base = rig.baseModels.find("Model" + std::to_string(k));
    if (base == rig.baseModels.end()) continue;
    ModelLook look;
    look.name = "model" + std::to_string(k);
    for (std::size_t i = 0; i < base->second.size() && i < std::size(kIndex); ++i) look.layers[kIndex[i]] = base->second[i];
    // base models 0 to 2 share the first lips sprite, model 3 has the second, as the match does
    const std::size_t lips = k == 3 ? 1 : 0;
    if (lips < rig.modelLips.size()) look.layers["lips"] = rig.modelLips[lips];
    m.looks.push_back(look);
  }
  for (const auto& [name, layers] : rig.modelSets) {
    if (!layers.count("body")) continue;
    ModelLook look{name, layers};
    const bool repeat = std::any_of(m.looks.begin(), m.looks.end(),
                                    [&](const ModelLook& o) { return o.layers == look.layers; });
    if (!repeat) m.looks.push_back(look);
  }
}

bool readCatalogue(const fs::path& file, ArtManifest& m, std::string& err) {
  ojson j;
  if (!readJson(file, j, err)) return false;
  if (!j.is_object()) {
    err = file.string() + ": expected an object of categories";
    return false;
  }
  for (auto& [cat, rows] : j.items()) {
    if (!rows.is_array()) {
      err = file.string() + ": category '" + cat + "' is not an array";
      return false;
    }
    // The catalogue is a std::map sorted by name, so the order of the file survives only in this
    // list.
    m.categories.push_back(cat);
    // Creates the map entry even for a category without rows, so each listed category can be
    // looked up with at().
    auto& list = m.catalogue[cat];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& r = rows[i];
      CatalogueEntry e;
      if (r.is_object()) {
        e.id = stringAt(r, "id");
        e.icon = stringAt(r, "icon");
        e.name = stringAt(r, "name");
        if (r.contains("tags") && r["tags"].is_array())
          for (auto& t : r["tags"])
            if (t.is_string()) e.tags.push_back(t.get<std::string>());
      }
      // Only the id is required; icon and name may stay empty. A row that is no object also ends
      // here, with a message such as "shoes[2].id is missing".
      if (e.id.empty()) {
        err = file.string() + ": " + cat + "[" + std::to_string(i) + "].id is missing";
        return false;
      }
      list.push_back(e);
    }
  }
  return true;
}

// Collects every sprite id under an item list of a level (strings naming items/...), in order.
void collectSprites(const ojson& v, std::vector<std::string>& out) {
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // rfind with position 0 is a starts-with test: "items/dress/00" passes, "icons/dress/00" does
    // not. An id met again keeps its first place.
    if (s.rfind("items/", 0) == 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (v.is_array()) {
    for (auto& e : v) collectSprites(e, out);
  } else if (v.is_object()) {
    for (auto& [k, e] : v.items()) collectSprites(e, out);
  }
}

}  // namespace

bool loadManifest(const fs::path& assetsDir, ArtManifest& out, std::string& err) {
  fs::path art = assetsDir / "art";
  if (!fs::exists(art / "rig.json") && fs::exists(assetsDir / "rig.json")) art = assetsDir;
  out.artRoot = art;
  std::vector<std::string> errors;
  const std::string models = textOf(art / "models.json", errors), rigText = textOf(art / "rig.json", errors);
  if (!errors.empty()) {
    err = errors.front();
    return false;
  }
  // The rig's faults name the manifest ("models.json: layerOrder: ..."): the folder goes before it.
  out.rig = ModelRig::parse(models, rigText, errors);
  if (!errors.empty()) {
    err = (art / errors.front()).string();
    return false;
  }
  looksOf(out.rig, out);
  out.defaults = out.rig.defaults;
  return readCatalogue(art / "catalogue.json", out, err);
}

std::vector<LevelItems> loadLevels(const fs::path& assetsDir, std::vector<std::string>& errors) {
  std::vector<LevelItems> levels;
  fs::path dir = assetsDir / "levels";
  if (!fs::is_directory(dir)) {
    // Covers an assetsDir that is the art folder itself, with levels beside it. Having no levels
    // folder at all is no error and gives an empty list.
    dir = assetsDir.parent_path() / "levels";
    if (!fs::is_directory(dir)) return levels;
  }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // directory_iterator promises no order, so sorting keeps the sequence the same from run to run.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    ojson j;
    std::string err;
    if (!readJson(f, j, err)) {
      errors.push_back(err);
      continue;
    }
    if (!j.is_object()) {
      errors.push_back(f.string() + ": expected an object");
      continue;
    }
    LevelItems level;
    level.file = f.stem().string();
    level.title = stringAt(j, "objectiveText");
    // The opponent's pools repeat the level's own items, so they are read only when the item
    // lists name no sprite at all.
    for (auto& [k, v] : j.items())
      if (k != "AiItemsassign") collectSprites(v, level.sprites);
    if (level.sprites.empty() && j.contains("AiItemsassign")) collectSprites(j["AiItemsassign"], level.sprites);
    levels.push_back(level);
  }
  return levels;
}

std::string categoryOf(const std::string& spriteId) {
  if (spriteId.rfind("items/", 0) != 0) return {};
  // Six is the length of "items/". For "items/dress/00" the next slash is at 11, so five
  // characters from 6 give "dress"; "items/dress" has no second slash and gives "".
  auto slash = spriteId.find('/', 6);
  if (slash == std::string::npos) return {};
  return spriteId.substr(6, slash - 6);
}

}  // namespace velmora::sheets
