/*
 * Turns the JSON of the art and level folders into the plain structs that the sheets are drawn
 * from. loadManifest picks the art folder and runs readRig, readModels and readCatalogue in that
 * order, each adding its part to the same ArtManifest, and stops at the first that fails.
 * loadLevels works apart from it: a level file that cannot be parsed costs only that level and
 * leaves a message in a list. Both go through readJson, so open and parse errors come back as text
 * that names the file.
 */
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

// Leaves out untouched on failure, so a default set by the caller survives.
bool numberAt(const ojson& obj, const char* key, double& out) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return false;
  out = it->get<double>();
  return true;
}

bool readRig(const fs::path& file, ArtManifest& m, std::string& err) {
  ojson j;
  if (!readJson(file, j, err)) return false;
  // The frame size is optional. Unless both w and h are numbers, the manifest keeps its built-in
  // 1000 x 2200.
  if (j.contains("frame") && j["frame"].is_object()) {
    double w = 0, h = 0;
    if (numberAt(j["frame"], "w", w) && numberAt(j["frame"], "h", h)) {
      m.frameW = static_cast<int>(w);
      m.frameH = static_cast<int>(h);
    }
  }
  auto ts = j.find("twoSided");
  if (ts == j.end() || !ts->is_object()) {
    err = file.string() + ": field 'twoSided' is missing or not an object";
    return false;
  }
  for (auto& [cat, v] : ts->items()) {
    PiecePlacement p;
    double fw = 0, fh = 0;
    // The contains checks stand before the [] lookups because [] on a non-const object inserts a
    // missing key. A part that is present but is no object fails as well, since numberAt finds
    // nothing in it.
    bool ok = v.is_object() && v.contains("frame") && v.contains("left") && v.contains("right") &&
              numberAt(v["frame"], "w", fw) && numberAt(v["frame"], "h", fh) &&
              numberAt(v["left"], "x", p.leftX) && numberAt(v["left"], "y", p.leftY) &&
              numberAt(v["right"], "x", p.rightX) && numberAt(v["right"], "y", p.rightY);
    if (!ok) {
      err = file.string() + ": twoSided." + cat + " needs frame.w/h, left.x/y and right.x/y numbers";
      return false;
    }
    p.frameW = static_cast<int>(fw);
    p.frameH = static_cast<int>(fh);
    m.twoSided[cat] = p;
  }
  return true;
}

bool readModels(const fs::path& file, ArtManifest& m, std::string& err) {
  ojson j;
  if (!readJson(file, j, err)) return false;
  auto order = j.find("layerOrder");
  if (order == j.end() || !order->is_array()) {
    err = file.string() + ": field 'layerOrder' is missing or not an array";
    return false;
  }
  // This is the paint order: drawLook walks it from first to last, so a later layer covers an
  // earlier one.
  for (auto& v : *order)
    if (v.is_string()) m.layerOrder.push_back(v.get<std::string>());

  // The section may be left out, but an entry inside it must be complete. An entry that is no
  // object leaves d empty and ends in the same error.
  if (auto derived = j.find("derivedLayers"); derived != j.end() && derived->is_object()) {
    for (auto& [layer, v] : derived->items()) {
      DerivedLayer d;
      if (v.is_object()) {
        d.from = stringAt(v, "from");
        d.suffix = stringAt(v, "suffix");
      }
      if (d.from.empty() || d.suffix.empty()) {
        err = file.string() + ": derivedLayers." + layer + " needs text fields 'from' and 'suffix'";
        return false;
      }
      m.derived[layer] = d;
    }
  }

  auto base = j.find("baseModels");
  if (base == j.end() || !base->is_object()) {
    err = file.string() + ": field 'baseModels' is missing or not an object";
    return false;
  }
  // Gives the layer name for each position of the Model0 to Model3 arrays; the built-in list steps
  // in when the file supplies no names.
  std::vector<std::string> index;
  if (base->contains("arrayIndex"))
    for (auto& v : (*base)["arrayIndex"])
      if (v.is_string()) index.push_back(v.get<std::string>());
  if (index.empty()) index = {"body", "face", "eyebrows", "hair", "closedEye"};
  std::vector<std::string> lipsAI;
  if (base->contains("ModelLipsAI"))
    for (auto& v : (*base)["ModelLipsAI"])
      if (v.is_string()) lipsAI.push_back(v.get<std::string>());
  // All four base models are required, and they come first in looks.
  for (int k = 0; k < 4; ++k) {
    std::string key = "Model" + std::to_string(k);
    auto arr = base->find(key);
    if (arr == base->end() || !arr->is_array()) {
      err = file.string() + ": baseModels." + key + " is missing or not an array";
      return false;
    }
    ModelLook look;
    look.name = "model" + std::to_string(k);
    // Ids and layer names are paired by position up to the end of the shorter list. A null or
    // other non-text entry leaves that layer out of the look.
    for (std::size_t i = 0; i < arr->size() && i < index.size(); ++i)
      if ((*arr)[i].is_string()) look.layers[index[i]] = (*arr)[i].get<std::string>();
    // base models 0 to 2 share the first lips sprite, model 3 has the second
    std::size_t lipIndex = k == 3 ? 1 : 0;
    if (lipIndex < lipsAI.size()) look.layers["lips"] = lipsAI[lipIndex];
    m.looks.push_back(look);
  }
  // Named sets are added behind the base models; an entry without a body is passed over.
  if (auto sets = j.find("modelSets"); sets != j.end() && sets->is_object()) {
    for (auto& [name, v] : sets->items()) {
      if (!v.is_object() || !v.contains("body")) continue;
      ModelLook look;
      look.name = name;
      // A note kept as a layer would also make a set differ from the model it repeats, and the
      // check below would miss it.
      for (auto& [layer, id] : v.items())
        if (id.is_string() && layer != "note") look.layers[layer] = id.get<std::string>();
      // a set authored with a base model's own sprites would only repeat that model
      bool repeat = std::any_of(m.looks.begin(), m.looks.end(),
                                [&](const ModelLook& o) { return o.layers == look.layers; });
      // Only the layers are compared, not the names, and looks already holds the sets added so
      // far, so the first of two equal sets is the one kept.
      if (!repeat) m.looks.push_back(look);
    }
  }
  // The keys need not be layer names: baseLook reads lensDefault, for instance, to fill the layer
  // lens.
  if (auto defs = j.find("defaults"); defs != j.end() && defs->is_object())
    for (auto& [k, v] : defs->items())
      if (v.is_string()) m.defaults[k] = v.get<std::string>();
  return true;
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
  // The fallback needs a rig.json directly in assetsDir. With neither file present art stays as it
  // was, so the error names art/rig.json.
  if (!fs::exists(art / "rig.json") && fs::exists(assetsDir / "rig.json")) art = assetsDir;
  out.artRoot = art;
  // The && chain stops at the first failure, which leaves out partly filled; use it only after
  // true.
  return readRig(art / "rig.json", out, err) && readModels(art / "models.json", out, err) &&
         readCatalogue(art / "catalogue.json", out, err);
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
