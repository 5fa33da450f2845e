/*
 * Turns two JSON texts into one rig record that is then looked up by name. parse goes through them
 * section by section, keeping what is well formed and adding messages for faults to the caller's
 * list, so a bad entry seldom costs more than itself. Order matters in one place: rivals are
 * checked against the model sets already stored. get runs this on the asset files at first use,
 * logs the messages and hands out the same constant rig from then on, while rivalSet and point
 * fall back to a substitute for an unknown name.
 */
#include "match/ModelRig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/AdUnits.h"
#include "engine/Log.h"

namespace velmora {

namespace {

using nlohmann::json;

// An unopened file gives an empty string, which parse then rejects as malformed JSON, so one
// unreadable manifest yields two messages.
std::string readAll(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return {};
  }
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Leaves `out` untouched on failure, so a caller's default survives. The contains tests must come
// before the lookups, because indexing a const json object with an absent key is undefined. [3, 4]
// gives (3, 4), while [3, 4, 5] is refused.
bool vec2(const json& j, engine::Vec2& out) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
    out = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  if (j.is_object() && j.contains("w") && j.contains("h") && j["w"].is_number() && j["h"].is_number()) {
    out = {j["w"].get<float>(), j["h"].get<float>()};
    return true;
  }
  return false;
}

// Elements that are not strings are dropped without a message, so later positions shift down:
// ["a", 1, "b"] gives "a", "b".
std::vector<std::string> strings(const json& j) {
  std::vector<std::string> out;
  if (j.is_array())
    for (const json& v : j)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

ModelRig ModelRig::parse(const std::string& modelsJson, const std::string& rigJson, std::vector<std::string>& errors) {
  ModelRig rig;
  json models, rigDoc;
  try {
    // A throw here leaves models as the null value it started with, so its sections are skipped
    // and rig.json is still read.
    models = json::parse(modelsJson);
  } catch (const std::exception& e) {
    errors.push_back(std::string("models.json: malformed (") + e.what() + ")");
  }
  try {
    rigDoc = json::parse(rigJson);
  } catch (const std::exception& e) {
    errors.push_back(std::string("rig.json: malformed (") + e.what() + ")");
  }
  if (models.is_object()) {
    if (models.contains("frame") && !vec2(models["frame"], rig.frame))
      errors.push_back("models.json: frame: expected {\"w\", \"h\"}");
    rig.layerOrder = strings(models.value("layerOrder", json::array()));
    if (rig.layerOrder.empty()) errors.push_back("models.json: layerOrder: missing or empty");
    // value returns a temporary; binding it to a const reference in the if header keeps it alive
    // through the whole loop.
    if (const json& base = models.value("baseModels", json::object()); base.is_object()) {
      for (auto it = base.begin(); it != base.end(); ++it) {
        // "ModelLipsAI" also begins with "Model", so it must be tested first or it would land in
        // baseModels.
        if (it.key() == "ModelLipsAI") rig.modelLips = strings(it.value());
        else if (it.key().rfind("Model", 0) == 0) rig.baseModels[it.key()] = strings(it.value());
      }
    }
    if (const json& sets = models.value("modelSets", json::object()); sets.is_object()) {
      for (auto it = sets.begin(); it != sets.end(); ++it) {
        if (!it.value().is_object()) continue;
        // Creates the set even when none of its layers qualifies, so a rival may still name it.
        auto& layers = rig.modelSets[it.key()];
        for (auto l = it.value().begin(); l != it.value().end(); ++l)
          if (l.value().is_string() && l.key() != "note") layers[l.key()] = l.value().get<std::string>();
      }
    }
    if (const json& dl = models.value("derivedLayers", json::object()); dl.is_object()) {
      for (auto it = dl.begin(); it != dl.end(); ++it) {
        const json& v = it.value();
        // The null default makes an absent key fail is_string just as a wrongly typed one does.
        if (!v.is_object() || !v.value("from", json()).is_string() || !v.value("suffix", json()).is_string() ||
            v["suffix"].get<std::string>().empty()) {
          errors.push_back("models.json: derivedLayers." + it.key() + ": needs \"from\" and a non-empty \"suffix\"");
          continue;
        }
        rig.derivedLayers[it.key()] = {v["from"].get<std::string>(), v["suffix"].get<std::string>()};
      }
    }
    if (const json& rv = models.value("rivals", json::object()); rv.is_object()) {
      for (auto it = rv.begin(); it != rv.end(); ++it) {
        // Needs modelSets filled by now; thanks to this test each stored rival leads to an
        // existing set.
        if (it.value().is_string() && rig.modelSets.count(it.value().get<std::string>()))
          rig.rivals[it.key()] = it.value().get<std::string>();
        else
          errors.push_back("models.json: rivals." + it.key() + ": expected the name of a model set");
      }
    }
    if (const json& d = models.value("defaults", json::object()); d.is_object())
      for (auto it = d.begin(); it != d.end(); ++it)
        if (it.value().is_string()) rig.defaults[it.key()] = it.value().get<std::string>();
  }
  if (rigDoc.is_object()) {
    if (const json& pts = rigDoc.value("points", json::object()); pts.is_object())
      for (auto it = pts.begin(); it != pts.end(); ++it) {
        engine::Vec2 p;
        if (vec2(it.value(), p)) rig.points[it.key()] = p;
        else errors.push_back("rig.json: points." + it.key() + ": expected [x, y]");
      }
    if (const json& ts = rigDoc.value("twoSided", json::object()); ts.is_object())
      for (auto it = ts.begin(); it != ts.end(); ++it) {
        Pieces p;
        const json& v = it.value();
        if (!v.is_object() || !vec2(v.value("frame", json()), p.frame) || !vec2(v.value("left", json()), p.left) ||
            !vec2(v.value("right", json()), p.right)) {
          errors.push_back("rig.json: twoSided." + it.key() + ": needs frame {w, h}, left {x, y} and right {x, y}");
          continue;
        }
        rig.twoSided[it.key()] = p;
      }
  }
  return rig;
}

const ModelRig& ModelRig::get() {
  // A function-local static is initialised once, on the first call, and other threads calling
  // meanwhile wait for it.
  static const ModelRig rig = [] {
    std::vector<std::string> errors;
    const std::string art = assetRoot() + "/art/";
    ModelRig r = parse(readAll(art + "models.json", errors), readAll(art + "rig.json", errors), errors);
    for (const std::string& e : errors) engine::logError(art, e);
    return r;
  }();
  return rig;
}

std::string ModelRig::rivalSet(const std::string& name) const {
  if (auto it = rivals.find(name); it != rivals.end()) return it->second;
  // The map is sorted by key, so the fallback is the first name in sort order, not the first in
  // the file.
  return rivals.empty() ? std::string() : rivals.begin()->second;
}

engine::Vec2 ModelRig::point(const std::string& name) const {
  auto it = points.find(name);
  // With the default 1000 by 2200 frame, an unknown name gives (500, 1100).
  return it == points.end() ? engine::Vec2{frame.x * 0.5f, frame.y * 0.5f} : it->second;
}

}  // namespace velmora
