#include "FitCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace velmora::content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Model-frame pictures are checked at a quarter of their size: a pixel is 4 frame units, finer
// than any anchor tolerance below.
constexpr double kModelScale = 0.25;
constexpr double kPieceScale = 1.0;
// How far outside its frame an item is looked for, as a share of the frame.
constexpr double kMargin = 0.1;
// An anchor counts as on the body when the body is opaque within this many frame units of it.
constexpr double kOnBody = 6.0;
// A nose pin is looked for within kNoseSearch of the rig's nose point and must sit within
// kNoseReach of it (on a nostril wing or the tip).
constexpr double kNoseSearch = 60.0;
constexpr double kNoseReach = 24.0;

// The alpha channel of a picture drawn over its frame plus a margin; pixel (px, py) shows frame
// point (x0 + px / scale, y0 + py / scale).
struct AlphaMap {
  int w = 0, h = 0;
  double scale = 1, x0 = 0, y0 = 0;
  double frameW = 0, frameH = 0;
  std::vector<Uint8> a;

  Uint8 at(int px, int py) const {
    if (px < 0 || py < 0 || px >= w || py >= h) return 0;
    return a[static_cast<size_t>(py) * w + px];
  }
  // The most opaque pixel within r frame units of frame point (x, y).
  Uint8 near(double x, double y, double r) const {
    const int cx = static_cast<int>(std::lround((x - x0) * scale)), cy = static_cast<int>(std::lround((y - y0) * scale));
    const int pr = std::max(1, static_cast<int>(std::ceil(r * scale)));
    Uint8 best = 0;
    for (int dy = -pr; dy <= pr; ++dy)
      for (int dx = -pr; dx <= pr; ++dx)
        if (dx * dx + dy * dy <= pr * pr) best = std::max(best, at(cx + dx, cy + dy));
    return best;
  }
  double fx(int px) const { return x0 + (px + 0.5) / scale; }
  double fy(int py) const { return y0 + (py + 0.5) / scale; }
};

std::optional<std::string> readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Draws an SVG file with its view widened by the margin on every side, so that shapes outside
// the frame show up as pixels outside the frame's rectangle.
std::optional<AlphaMap> draw(const fs::path& file, double scale, std::string& why) {
  const auto text = readText(file);
  if (!text) {
    why = "cannot be read";
    return std::nullopt;
  }
  static const std::regex kViewBox(R"re(viewBox="\s*(-?[\d.]+)[\s,]+(-?[\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")re");
  const size_t open = text->find("<svg"), close = open == std::string::npos ? open : text->find('>', open);
  std::smatch m;
  std::string tag = close == std::string::npos ? std::string() : text->substr(open, close - open);
  if (tag.empty() || !std::regex_search(tag, m, kViewBox)) {
    why = "has no viewBox on its svg element";
    return std::nullopt;
  }
  AlphaMap out;
  const double vx = std::stod(m[1]), vy = std::stod(m[2]), vw = std::stod(m[3]), vh = std::stod(m[4]);
  out.frameW = vw;
  out.frameH = vh;
  out.scale = scale;
  out.x0 = vx - vw * kMargin;
  out.y0 = vy - vh * kMargin;
  const double ww = vw * (1 + 2 * kMargin), wh = vh * (1 + 2 * kMargin);
  out.w = static_cast<int>(std::lround(ww * scale));
  out.h = static_cast<int>(std::lround(wh * scale));
  char head[256];
  std::snprintf(head, sizeof head, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"%g %g %g %g\"",
                out.w, out.h, out.x0, out.y0, ww, wh);
  const std::string widened = text->substr(0, open) + head + text->substr(close);
  SDL_RWops* rw = SDL_RWFromConstMem(widened.data(), static_cast<int>(widened.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, out.w, out.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (s) SDL_FreeSurface(s);
  if (!rgba) {
    why = std::string("SDL_image draws no picture from it (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  out.w = rgba->w;
  out.h = rgba->h;
  out.a.resize(static_cast<size_t>(out.w) * out.h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < out.w; ++x) out.a[static_cast<size_t>(y) * out.w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

// A pixel counts as drawn when it is clearly visible.
constexpr Uint8 kSolid = 96;

struct Model {
  std::string name;
  std::vector<AlphaMap> body;  // body and face: the skin an item may rest on
  std::optional<AlphaMap> hairFront;
};

struct Piece {
  double frameW = 0, frameH = 0, leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};

class FitChecker {
 public:
  FitChecker(fs::path art, std::vector<std::string>& faults) : art_(std::move(art)), faults_(faults) {}

  void run() {
    if (!readRig() || !readModels()) return;
    const auto catalogue = readJson(art_ / "catalogue.json");
    if (!catalogue || !catalogue->is_object()) return;  // the catalogue check names that fault
    for (const auto& [category, entries] : catalogue->items()) {
      if (!entries.is_array()) continue;
      for (const json& e : entries)
        if (e.is_object() && e.contains("id") && e["id"].is_string()) checkItem(category, e["id"].get<std::string>());
    }
    checkDerivedLayers(*catalogue);
  }

  // Every sprite that can fill a derived layer's source (a model's own layer, the default, or a
  // catalogue item of the category of that name) has its derived sprite: a hair without its back
  // part would lose its lengths.
  void checkDerivedLayers(const json& catalogue) {
    const fs::path file = art_ / "models.json";
    const auto doc = readJson(file);
    if (!doc || !doc->contains("derivedLayers") || !(*doc)["derivedLayers"].is_object()) return;
    for (const auto& [layer, rule] : (*doc)["derivedLayers"].items()) {
      const std::string from = rule.is_object() ? rule.value("from", "") : "", suffix = rule.is_object() ? rule.value("suffix", "") : "";
      if (from.empty() || suffix.empty()) {
        faults_.push_back(shown(file) + ": derivedLayers." + layer + ": needs text fields from and suffix");
        continue;
      }
      std::vector<std::string> sources;
      for (const char* group : {"modelSets", "defaults"}) {
        if (!doc->contains(group) || !(*doc)[group].is_object()) continue;
        for (const auto& [name, v] : (*doc)[group].items()) {
          if (v.is_object() && v.contains(from) && v[from].is_string()) sources.push_back(v[from].get<std::string>());
          if (std::string(group) == "defaults" && name == from && v.is_string()) sources.push_back(v.get<std::string>());
        }
      }
      if (catalogue.contains(from) && catalogue[from].is_array())
        for (const json& e : catalogue[from])
          if (e.is_object() && e.contains("id") && e["id"].is_string()) sources.push_back(e["id"].get<std::string>());
      for (const auto& id : sources)
        if (fs::is_regular_file(fileOf(id)) && !fs::is_regular_file(fileOf(id + suffix)))
          faults_.push_back(shown(fileOf(id)) + ": has no " + layer + " part " + id + suffix + " (models.json derivedLayers." +
                            layer + ")");
    }
  }

 private:
  std::string shown(const fs::path& p) const { return p.lexically_normal().string(); }
  fs::path fileOf(const std::string& id) const { return art_ / (id + ".svg"); }

  std::optional<json> readJson(const fs::path& file) {
    const auto text = readText(file);
    if (!text) return std::nullopt;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
  }

  bool readRig() {
    const auto rig = readJson(art_ / "rig.json");
    if (!rig || !rig->contains("twoSided") || !(*rig)["twoSided"].is_object()) return false;
    const json& r = *rig;
    if (r.contains("frame") && r["frame"].is_object() && r["frame"].value("w", 0.0) > 0) {
      modelW_ = r["frame"].value("w", modelW_);
      modelH_ = r["frame"].value("h", modelH_);
    }
    if (r.contains("points") && r["points"].contains("nose") && r["points"]["nose"].is_array() &&
        r["points"]["nose"].size() == 2 && r["points"]["nose"][0].is_number() && r["points"]["nose"][1].is_number()) {
      noseX_ = r["points"]["nose"][0].get<double>();
      noseY_ = r["points"]["nose"][1].get<double>();
    }
    for (const auto& [cat, v] : (*rig)["twoSided"].items()) {
      try {
        Piece p{v.at("frame").at("w").get<double>(), v.at("frame").at("h").get<double>(),
                v.at("left").at("x").get<double>(),  v.at("left").at("y").get<double>(),
                v.at("right").at("x").get<double>(), v.at("right").at("y").get<double>()};
        pieces_[cat] = p;
      } catch (const json::exception&) {
        faults_.push_back(shown(art_ / "rig.json") + ": twoSided." + cat + ": needs frame.w/h, left.x/y, right.x/y");
      }
    }
    return true;
  }

  std::optional<AlphaMap> drawOrFault(const std::string& id, double scale, const std::string& source) {
    std::string why;
    auto map = draw(fileOf(id), scale, why);
    if (!map) faults_.push_back(source + ": sprite \"" + id + "\" " + why);
    return map;
  }

  bool readModels() {
    const fs::path file = art_ / "models.json";
    const auto doc = readJson(file);
    if (!doc || !doc->is_object()) return false;
    // Every set's own layers, and the four base models (whose layers are listed by arrayIndex).
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> sets;
    if (doc->contains("baseModels") && (*doc)["baseModels"].is_object()) {
      const json& base = (*doc)["baseModels"];
      std::vector<std::string> index;
      if (base.contains("arrayIndex"))
        for (const json& v : base["arrayIndex"])
          if (v.is_string()) index.push_back(v.get<std::string>());
      for (int k = 0; k < 4; ++k) {
        const std::string key = "Model" + std::to_string(k);
        if (!base.contains(key) || !base[key].is_array()) continue;
        std::map<std::string, std::string> layers;
        for (size_t i = 0; i < base[key].size() && i < index.size(); ++i)
          if (base[key][i].is_string()) layers[index[i]] = base[key][i].get<std::string>();
        sets.emplace_back(key, layers);
      }
    }
    if (doc->contains("modelSets") && (*doc)["modelSets"].is_object()) {
      for (const auto& [name, v] : (*doc)["modelSets"].items()) {
        if (!v.is_object() || !v.contains("note")) {
          std::map<std::string, std::string> layers;
          if (v.is_object())
            for (const auto& [layer, id] : v.items())
              if (id.is_string()) layers[layer] = id.get<std::string>();
          sets.emplace_back(name, layers);
        }
      }
    }
    for (auto& [name, layers] : sets) {
      Model m;
      m.name = name;
      for (const char* layer : {"body", "face"}) {
        auto it = layers.find(layer);
        if (it == layers.end()) {
          faults_.push_back(shown(file) + ": " + name + ": has no " + layer + " layer");
          continue;
        }
        if (auto map = drawOrFault(it->second, kModelScale, shown(file))) m.body.push_back(std::move(*map));
      }
      if (auto it = layers.find("hair"); it != layers.end()) m.hairFront = drawOrFault(it->second, kModelScale, shown(file));
      if (!m.body.empty()) models_.push_back(std::move(m));
    }
    return !models_.empty();
  }

  static bool onBody(const Model& m, double x, double y) {
    return std::any_of(m.body.begin(), m.body.end(), [&](const AlphaMap& b) { return b.near(x, y, kOnBody) >= kSolid; });
  }

  static char* fmt(char* buf, size_t n, double x, double y) {
    std::snprintf(buf, n, "(%.0f, %.0f)", x, y);
    return buf;
  }

  // Faults for opaque pixels outside the picture's own frame; returns false when there are any.
  bool inFrame(const AlphaMap& map, const std::string& where) {
    int minX = map.w, minY = map.h, maxX = -1, maxY = -1;
    for (int py = 0; py < map.h; ++py)
      for (int px = 0; px < map.w; ++px)
        if (map.at(px, py) >= kSolid) {
          minX = std::min(minX, px);
          minY = std::min(minY, py);
          maxX = std::max(maxX, px);
          maxY = std::max(maxY, py);
        }
    if (maxX < 0) return true;
    const double tol = 1.0 / map.scale;  // one pixel of slack for anti-aliased edges
    const double l = map.fx(minX), t = map.fy(minY), r = map.fx(maxX), b = map.fy(maxY);
    if (l >= -tol && t >= -tol && r <= map.frameW + tol && b <= map.frameH + tol) return true;
    char buf[160];
    std::snprintf(buf, sizeof buf, "draws outside its %gx%g frame: its bounds are (%.0f, %.0f)-(%.0f, %.0f)", map.frameW,
                  map.frameH, l, t, r, b);
    faults_.push_back(where + buf);
    return false;
  }

  // The hook of a piece: the middle of its topmost drawn row, in the piece's frame.
  static std::optional<std::pair<double, double>> hook(const AlphaMap& map) {
    for (int py = 0; py < map.h; ++py) {
      int first = -1, last = -1;
      for (int px = 0; px < map.w; ++px)
        if (map.at(px, py) >= kSolid) {
          if (first < 0) first = px;
          last = px;
        }
      if (first >= 0) return std::make_pair((map.fx(first) + map.fx(last)) / 2, map.fy(py));
    }
    return std::nullopt;
  }

  void checkItem(const std::string& category, const std::string& id) {
    const std::string where = shown(fileOf(id)) + ": ";
    if (!fs::is_regular_file(fileOf(id))) return;  // the catalogue check names missing files
    const auto piece = pieces_.find(category);
    if (piece != pieces_.end()) {
      const Piece& p = piece->second;
      const auto map = drawOrFault(id, kPieceScale, shown(art_ / "catalogue.json"));
      if (!map) return;
      inFrame(*map, where);
      if (p.leftX < 0 || p.leftY < 0 || p.rightX + p.frameW > modelW_ || p.leftY + p.frameH > modelH_)
        faults_.push_back(where + "its pieces' frames leave the model frame (rig.json twoSided." + category + ")");
      if (category != "earrings") return;
      const auto h = hook(*map);
      if (!h) return;
      char buf[64];
      // the left piece as drawn, and the right piece mirrored
      const std::pair<double, double> anchors[] = {{p.leftX + h->first, p.leftY + h->second},
                                                   {p.rightX + p.frameW - h->first, p.rightY + h->second}};
      for (const Model& m : models_)
        for (const auto& [x, y] : anchors) {
          if (!onBody(m, x, y)) {
            faults_.push_back(where + "hangs at " + fmt(buf, sizeof buf, x, y) + ", off the ear of " + m.name);
          } else if (m.hairFront && m.hairFront->near(x, y, 0) >= kSolid) {
            faults_.push_back(where + "hangs at " + fmt(buf, sizeof buf, x, y) + ", under the front hair of " + m.name);
          }
        }
      return;
    }
    const auto map = drawOrFault(id, kModelScale, shown(art_ / "catalogue.json"));
    if (!map) return;
    inFrame(*map, where);
    std::vector<std::pair<double, double>> anchors;
    if (category == "necklace") {
      // where the chain rests: both ends of its topmost drawn row
      for (int py = 0; py < map->h && anchors.empty(); ++py) {
        int first = -1, last = -1;
        for (int px = 0; px < map->w; ++px)
          if (map->at(px, py) >= kSolid) {
            if (first < 0) first = px;
            last = px;
          }
        if (first >= 0) anchors = {{map->fx(first), map->fy(py)}, {map->fx(last), map->fy(py)}};
      }
    } else if (category == "nosePins") {
      // the pin itself: its drawn point nearest the nose (a chain may run on towards the ear)
      double bx = 0, by = 0, best = kNoseSearch;
      for (int py = 0; py < map->h; ++py)
        for (int px = 0; px < map->w; ++px)
          if (map->at(px, py) >= kSolid) {
            const double d = std::hypot(map->fx(px) - noseX_, map->fy(py) - noseY_);
            if (d < best) {
              best = d;
              bx = map->fx(px);
              by = map->fy(py);
            }
          }
      char buf[64], nose[64];
      fmt(nose, sizeof nose, noseX_, noseY_);
      if (best >= kNoseSearch) {
        faults_.push_back(where + "draws nothing near the nose " + nose);
      } else if (best > kNoseReach) {
        faults_.push_back(where + "sits at " + fmt(buf, sizeof buf, bx, by) + ", off the nose " + nose);
      } else {
        anchors.emplace_back(bx, by);
      }
    }
    char buf[64];
    for (const Model& m : models_)
      for (const auto& [x, y] : anchors)
        if (!onBody(m, x, y))
          faults_.push_back(where + "rests at " + fmt(buf, sizeof buf, x, y) + ", off the body of " + m.name);
  }

  fs::path art_;
  std::vector<std::string>& faults_;
  std::map<std::string, Piece> pieces_;
  std::vector<Model> models_;
  double modelW_ = 1000, modelH_ = 2200, noseX_ = 500, noseY_ = 287;
};

}  // namespace

void checkItemFit(const fs::path& art, std::vector<std::string>& faults) { FitChecker(art, faults).run(); }

}  // namespace velmora::content
