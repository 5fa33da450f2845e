// velmora_contact_sheets --assets DIR --out DIR [--font FILE] [--only PREFIX,...]
//
// Renders review sheets of the art: the model sets with their defaults, close-ups of faces and
// necks, the menu's icons and tiles at their shown size, every catalogue
// category worn by the models next to its icons, and every level's items. Runs headless: all
// drawing is SDL's software renderer on a surface.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <SDL_ttf.h>

#include "ArtManifest.h"
#include "SheetRenderer.h"
#include "engine/assets/AssetCache.h"

namespace fs = std::filesystem;
using namespace velmora::sheets;

namespace {

// Filled by parseArgs. Empty assets or out is rejected there, while an empty font leads to a
// search in findFont.
struct Options {
  fs::path assets;
  fs::path out;
  fs::path font;
  std::vector<std::string> only;  // sheet file-name prefixes to render; empty renders all
};

bool wanted(const Options& o, const std::string& file) {
  if (o.only.empty()) return true;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "category_h" selects category_hair.png as well as category_headAccessory.png.
  return std::any_of(o.only.begin(), o.only.end(), [&](const std::string& p) { return file.rfind(p, 0) == 0; });
}

void usage() {
  std::cerr << "usage: velmora_contact_sheets --assets DIR --out DIR [--font FILE] [--only PREFIX,...]\n"
               "  --assets DIR  the assets folder (holding art/ and levels/) or its art/ folder\n"
               "  --out DIR     where the PNG sheets are written (created if needed)\n"
               "  --font FILE   a TrueType font for the captions (default: a system sans font)\n"
               "  --only LIST   render only the sheets whose file names start with one of these\n"
               "                comma-separated prefixes (e.g. models,category_hair)\n";
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the option and advances i, so the loop does not read the value as
    // an option of its own.
    auto value = [&](fs::path& dst) {
      if (i + 1 >= argc) {
        std::cerr << "velmora_contact_sheets: " << a << " needs a value\n";
        return false;
      }
      dst = argv[++i];
      return true;
    };
    if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--font") {
      if (!value(o.font)) return false;
    } else if (a == "--only") {
      fs::path list;
      if (!value(list)) return false;
      std::string text = list.string();
      // Splits at commas and skips empty pieces. For "models,ui" the first round takes 0 to 6, the
      // second 7 to 9, and start becomes 10, past the size of 9, which ends the loop. An empty
      // list adds nothing, so all sheets are rendered.
      for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) o.only.push_back(text.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    } else {
      std::cerr << "velmora_contact_sheets: unknown argument '" << a << "'\n";
      return false;
    }
  }
  if (o.assets.empty() || o.out.empty()) {
    std::cerr << "velmora_contact_sheets: --assets and --out are required\n";
    return false;
  }
  return true;
}

fs::path findFont(const fs::path& wanted) {
  // A font named by the user is returned unchecked; if it cannot be opened, main reports it. The
  // search below returns an empty path when no candidate exists, and the sheets then have no
  // captions.
  if (!wanted.empty()) return wanted;
  for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
    if (fs::exists(p)) return p;
  return {};
}

// The part of the model frame that shows each category best.
Rect cropFor(const std::string& cat) {
  // Each rectangle is x, y, width, height in model-frame pixels. Hair and headAccessory start at y
  // -30, so their pictures include a strip above the frame. Other names, including the empty
  // category, get the nearly whole figure at the end.
  if (cat == "shoes") return {330, 1560, 340, 620};
  if (cat == "purse") return {150, 400, 640, 960};
  if (cat == "bracelet") return {240, 840, 520, 240};
  if (cat == "headAccessory") return {260, -30, 480, 520};
  if (cat == "scarf") return {270, 290, 460, 640};
  if (cat == "necklace") return {370, 300, 260, 300};
  if (cat == "hair") return {220, -30, 560, 1000};
  if (cat == "lipstick") return {420, 250, 160, 120};
  if (cat == "eyebrows" || cat == "lens" || cat == "eyeShadow" || cat == "eyelashes") return {370, 150, 260, 150};
  if (cat == "blush") return {350, 150, 300, 210};
  if (cat == "nosePins") return {390, 190, 220, 180};
  if (cat == "earrings") return {330, 140, 340, 320};
  return {110, 20, 780, 2160};
}

// The pixel size of a cell's picture for a crop: as wide as possible within maxW x maxH.
SDL_Rect cellSize(const Rect& crop, int maxW, int maxH) {
  // The smaller ratio wins, so both limits hold and the proportions stay. The shoes crop of 340 x
  // 620 within 240 x 560 gives min(0.706, 0.903), hence 240 x 438. Only w and h carry meaning; the
  // caller places the picture.
  double s = std::min(maxW / crop.w, maxH / crop.h);
  return {0, 0, static_cast<int>(std::lround(crop.w * s)), static_cast<int>(std::lround(crop.h * s))};
}

// A model in its defaults: base layers, the default clothes and the default make-up.
Look baseLook(const ArtManifest& art, const ModelLook& m) {
  Look look;
  // closedEye stays out, because the painter shows the closed eye as soon as a look contains it.
  for (auto& [layer, id] : m.layers)
    if (layer != "closedEye") look[layer] = id;
  // A default missing from the manifest leaves the layer as it is. The layer and the key are
  // separate, since the names can differ: "lens" is filled from "lensDefault".
  auto def = [&](const char* layer, const char* key) {
    auto it = art.defaults.find(key);
    if (it != art.defaults.end()) look[layer] = it->second;
  };
  def("top", "top");
  def("bottom", "bottom");
  def("lens", "lensDefault");
  def("eyelashes", "defaultEyeLashes");
  def("eyeShadow", "defaultEyeShadow");
  def("lipstick", "defaultLipstick");
  return look;
}

// Puts one item on: a dress replaces the top and the bottom, a top or bottom replaces a dress.
void wear(const ArtManifest& art, Look& look, const std::string& cat, const std::string& id) {
  if (cat == "dress") {
    look.erase("top");
    look.erase("bottom");
  } else if (cat == "top" || cat == "bottom") {
    // Without the dress the model would lack the other half of the outfit, so both defaults come
    // back first. For a new top, the last line then replaces the default top and the default
    // bottom stays.
    if (look.count("dress")) {
      look.erase("dress");
      auto t = art.defaults.find("top"), b = art.defaults.find("bottom");
      if (t != art.defaults.end()) look["top"] = t->second;
      if (b != art.defaults.end()) look["bottom"] = b->second;
    }
  }
  look[cat] = id;
}

// Prefers the icon named in the catalogue. Otherwise the path is derived by dropping the six
// characters of "items/": "items/dress/00" becomes "icons/dress/00".
std::string iconOf(const ArtManifest& art, const std::string& id) {
  std::string cat = categoryOf(id);
  auto it = art.catalogue.find(cat);
  if (it != art.catalogue.end())
    for (auto& e : it->second)
      if (e.id == id && !e.icon.empty()) return e.icon;
  return "icons/" + id.substr(6);
}

// An id that is not in the catalogue gives an empty name, for which Sheet::text draws nothing.
std::string nameOf(const ArtManifest& art, const std::string& id) {
  auto it = art.catalogue.find(categoryOf(id));
  if (it != art.catalogue.end())
    for (auto& e : it->second)
      if (e.id == id) return e.name;
  return {};
}

constexpr SDL_Color kInk{60, 44, 72, 255};
constexpr SDL_Color kSoft{120, 104, 132, 255};
// The same opaque white that drawLook passes to the painter as background, so a figure's picture
// merges with its panel without a visible edge. Change both together.
constexpr SDL_Color kPanel{255, 255, 255, 255};
constexpr SDL_Color kHeader{255, 232, 242, 255};

// What the sheet functions share. The references and fonts belong to main and must outlive it; the
// fonts may be null, and text is then left out. The functions add to written and errors, which
// main prints at the end.
struct Context {
  const ArtManifest& art;
  SpriteCache& cache;
  FigurePainter& painter;
  TTF_Font* font;
  TTF_Font* small;
  fs::path out;
  std::vector<std::string> written;
  std::vector<std::string> errors;
};

// A failed write is only noted, so the remaining sheets are still rendered and main turns the
// error into the exit status.
void save(Context& c, Sheet& sheet, const std::string& name) {
  std::string err;
  fs::path file = c.out / name;
  if (sheet.save(file, err))
    c.written.push_back(file.string());
  else
    c.errors.push_back(err);
}

// Sheet (a): every model in its defaults, its face close up, the face blinking, and a full look.
void modelsSheet(Context& c) {
  const auto& looks = c.art.looks;
  int cols = static_cast<int>(looks.size());
  Rect full{110, 20, 780, 2160};
  Rect head{340, 40, 320, 400};
  // The full figure comes to 230 x 637 and the head to 230 x 288, so both fill the column's width.
  SDL_Rect fc = cellSize(full, 230, 640), hc = cellSize(head, 230, 290);
  // The widest picture plus 20: 5 pixels of panel on each side and a 10 pixel gap to the next
  // column.
  int cw = std::max(fc.w, hc.w) + 20;
  int width = cols * cw + 20;
  // One height per row, in drawing order: the picture plus 40 for margins, caption and gap. The
  // sheet height is their sum plus the 60 pixel title strip, so a new row needs an entry here as
  // well as its drawing code.
  int rowH[] = {fc.h + 40, hc.h + 40, hc.h + 40, fc.h + 40};
  int height = 60;
  for (int h : rowH) height += h;
  Sheet sheet(width, height, c.cache, c.painter, c.font, c.small);
  if (!sheet.ok()) {
    c.errors.push_back("cannot create the models sheet surface");
    return;
  }
  sheet.text("Model sets: defaults, face, blink, a full look", 20, 16, width, kInk);
  // a full look for the last row, taking a different item of each category per model
  const char* outfitCats[] = {"dress", "shoes", "purse", "necklace", "earrings", "lipstick", "eyeShadow",
                              "eyelashes", "lens", "blush", "bracelet"};
  for (int i = 0; i < cols; ++i) {
    const ModelLook& m = looks[i];
    int x = 20 + i * cw;
    int y = 60;
    // The rows below start from copies of this look, so the closed eye of one row does not carry
    // over into the outfit of the next.
    Look base = baseLook(c.art, m);
    SDL_Rect r{x, y, cw - 10, rowH[0] - 10};
    sheet.panel(r, kPanel);
    sheet.drawLook(base, {x + 5, y + 5, fc.w, fc.h}, full);
    sheet.text(m.name, x + 8, y + fc.h + 8, cw - 16, kInk, true);
    y += rowH[0];
    sheet.panel({x, y, cw - 10, rowH[1] - 10}, kPanel);
    sheet.drawLook(base, {x + 5, y + 5, hc.w, hc.h}, head);
    sheet.text("face", x + 8, y + hc.h + 8, cw - 16, kSoft, true);
    y += rowH[1];
    Look blink = base;
    // A model without a closedEye layer still gets its row, drawn with open eyes.
    auto ce = m.layers.find("closedEye");
    if (ce != m.layers.end()) blink["closedEye"] = ce->second;
    sheet.panel({x, y, cw - 10, rowH[2] - 10}, kPanel);
    sheet.drawLook(blink, {x + 5, y + 5, hc.w, hc.h}, head);
    sheet.text("closedEye", x + 8, y + hc.h + 8, cw - 16, kSoft, true);
    y += rowH[2];
    Look outfit = base;
    // The dress comes first and takes off the default top and bottom. No later category is a top
    // or bottom, so nothing takes the dress off again.
    for (const char* cat : outfitCats) {
      auto it = c.art.catalogue.find(cat);
      if (it == c.art.catalogue.end() || it->second.empty()) continue;
      const auto& list = it->second;
      // Steps through the list by model and wraps at its end: with five items, models 0, 1 and 2
      // wear items 1, 4 and 2. The empty check above keeps the remainder from dividing by zero.
      wear(c.art, outfit, cat, list[(i * 3 + 1) % list.size()].id);
    }
    sheet.panel({x, y, cw - 10, rowH[3] - 10}, kPanel);
    sheet.drawLook(outfit, {x + 5, y + 5, fc.w, fc.h}, full);
    sheet.text("full look", x + 8, y + fc.h + 8, cw - 16, kSoft, true);
  }
  save(c, sheet, "models.png");
}

// Sheet (b): close-ups at more than the game's size, where shading that is faint at sheet size
// has to be judged: each model's face in its defaults and in the nude lipstick (the shade round
// the face, the lips against the skin), and its neck under the jaw (the hair's shade).
void closeupsSheet(Context& c) {
  const auto& looks = c.art.looks;
  const int cols = static_cast<int>(looks.size());
  const Rect face{385, 130, 230, 250}, neck{420, 290, 160, 150};
  // The face becomes 239 x 260, limited by height, and the neck 240 x 225, limited by width.
  const SDL_Rect fc = cellSize(face, 240, 260), nc = cellSize(neck, 240, 230);
  const int cw = std::max(fc.w, nc.w) + 20, width = cols * cw + 20;
  const int rowH[] = {fc.h + 40, fc.h + 40, nc.h + 40};
  const char* captions[] = {"face", "nude lipstick", "neck"};
  Sheet sheet(width, 60 + rowH[0] + rowH[1] + rowH[2], c.cache, c.painter, c.font, c.small);
  if (!sheet.ok()) {
    c.errors.push_back("cannot create the close-ups sheet surface");
    return;
  }
  sheet.text("Close-ups: the face, a nude lipstick, the neck under the jaw", 20, 16, width, kInk);
  // Each catalogue name containing "Nude" is put on in turn and replaces the one before, so the
  // last match is what shows. With no match the second row equals the first.
  const auto lipsticks = c.art.catalogue.find("lipstick");
  for (int i = 0; i < cols; ++i) {
    const int x = 20 + i * cw;
    int y = 60;
    const Look base = baseLook(c.art, looks[i]);
    Look nude = base;
    if (lipsticks != c.art.catalogue.end())
      for (const auto& e : lipsticks->second)
        if (e.name.find("Nude") != std::string::npos) wear(c.art, nude, "lipstick", e.id);
    // Holds pointers to the looks above, which live as long as this column is being drawn.
    const Look* row[] = {&base, &nude, &base};
    for (int k = 0; k < 3; ++k) {
      const SDL_Rect& pic = k < 2 ? fc : nc;
      sheet.panel({x, y, cw - 10, rowH[k] - 10}, kPanel);
      sheet.drawLook(*row[k], {x + 5, y + 5, pic.w, pic.h}, k < 2 ? face : neck);
      sheet.text(k == 0 ? looks[i].name : captions[k], x + 8, y + pic.h + 8, cw - 16, k == 0 ? kInk : kSoft, true);
      y += rowH[k];
    }
  }
  save(c, sheet, "closeups.png");
}

// Sheet (c): the menu's pictures at the size a 540-wide window shows them and at twice that:
// the icons, the level tiles, the shop's pack pictures, the crown and the avatars, from the UI manifest.
void uiSheet(Context& c) {
  const fs::path manifest = c.art.artRoot / "ui_manifest.json";
  std::ifstream in(manifest);
  // Exceptions are turned off, so a missing or malformed file gives a discarded value. That is not
  // an array, and the check below reports it.
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) {
    c.errors.push_back(manifest.string() + ": not a list of sprites");
    return;
  }
  std::vector<std::string> ids;
  for (const auto& e : list) {
    // Entries without a string id are passed over instead of failing the whole sheet.
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) continue;
    const std::string id = e["id"].get<std::string>();
    // None of the prefixes is the start of another, so an entry is added at most once. Manifest
    // order is kept.
    for (const char* prefix : {"ui/icon_", "scenes/level_tile_", "ui/pack_", "ui/winner_crown", "avatars/"})
      if (id.rfind(prefix, 0) == 0) ids.push_back(id);
  }
  const int small = 92, large = 184, cw = small + large + 40, ch = large + 56, cols = 6;
  // Rounds up, so a last, partly filled row counts: 13 pictures in 6 columns give (13 + 5) / 6 = 3
  // rows.
  const int rows = (static_cast<int>(ids.size()) + cols - 1) / cols, width = cols * cw + 20;
  Sheet sheet(width, 70 + rows * ch, c.cache, c.painter, c.font, c.small);
  if (!sheet.ok()) {
    c.errors.push_back("cannot create the surface of ui.png");
    return;
  }
  sheet.panel({0, 0, width, 52}, kHeader);
  sheet.text("Menu pictures at 92 px (a 540-wide window) and at 184 px", 20, 14, width - 40, kInk);
  for (size_t i = 0; i < ids.size(); ++i) {
    const int x = 20 + static_cast<int>(i % cols) * cw, y = 64 + static_cast<int>(i / cols) * ch;
    sheet.panel({x, y, cw - 10, ch - 10}, kPanel);
    // The small picture is centred on the height of the large one: (184 - 92) / 2 puts it 46
    // pixels lower. Each size is a separate rasterization, not a scaled copy.
    sheet.drawSprite(ids[i], {x + 8, y + 8 + (large - small) / 2, small, small});
    sheet.drawSprite(ids[i], {x + small + 20, y + 8, large, large});
    sheet.text(ids[i], x + 8, y + large + 16, cw - 16, kSoft, true);
  }
  save(c, sheet, "ui.png");
}

// One sheet of items in sections, one section per run of items of one category: each cell
// shows a model wearing the item (cycling through the models so every set is checked) and the
// item's icon, with the id and name.
void itemGrid(Context& c, const std::string& title, const std::vector<std::string>& ids, const std::string& file,
              int sheetWidth, int maxW, int maxH) {
  // A category or level without items produces no file and no error.
  if (ids.empty()) return;
  const auto& looks = c.art.looks;
  struct Section {
    std::string cat;
    std::vector<std::string> ids;
    SDL_Rect picture;
    int cw = 0, ch = 0, cols = 1, rows = 1;
  };
  std::vector<Section> sections;
  for (auto& id : ids) {
    std::string cat = categoryOf(id);
    // Only neighbouring items are joined, so a category that returns after another one opens a
    // second section. Callers group the ids first.
    if (sections.empty() || sections.back().cat != cat) sections.push_back({cat, {}, {}, 0, 0, 1, 1});
    sections.back().ids.push_back(id);
  }
  const int icon = 96, header = 64, sectionTitle = 34;
  int height = header;
  for (auto& s : sections) {
    s.picture = cellSize(cropFor(s.cat), maxW, maxH);
    // Leaves room for two icon widths, one for the icon and about one for the captions beside it,
    // even when the picture is narrow.
    s.cw = std::max(s.picture.w, icon * 2) + 24;
    s.ch = s.picture.h + icon + 64;
    // As many cells as fit in a row, but no more than there are items and at least one. For shoes
    // on a 1500 wide sheet a cell is 240 + 24 = 264 wide, so 1480 / 264 gives 5 columns, and 12
    // items need 3 rows.
    s.cols = std::max(1, std::min(static_cast<int>(s.ids.size()), (sheetWidth - 20) / s.cw));
    s.rows = (static_cast<int>(s.ids.size()) + s.cols - 1) / s.cols;
    // A section title is counted only when there are several sections. The drawing loop applies
    // the same condition, and the two must agree or the cells run off the sheet.
    height += (sections.size() > 1 ? sectionTitle : 0) + s.rows * s.ch;
  }
  int width = 20;
  // The sheet shrinks to its widest section, so a few items do not leave an empty right side.
  for (auto& s : sections) width = std::max(width, s.cols * s.cw + 20);
  Sheet sheet(width, height + 10, c.cache, c.painter, c.font, c.small);
  if (!sheet.ok()) {
    c.errors.push_back("cannot create the surface of " + file);
    return;
  }
  sheet.panel({0, 0, width, 52}, kHeader);
  sheet.text(title, 20, 14, width - 40, kInk);
  int y0 = header;
  // Counts across sections, so the models keep rotating instead of starting again with the first
  // one in each section.
  std::size_t n = 0;
  for (auto& s : sections) {
    if (sections.size() > 1) {
      sheet.text(s.cat.empty() ? std::string("other") : s.cat, 20, y0 + 4, width - 40, kInk, true);
      y0 += sectionTitle;
    }
    Rect crop = cropFor(s.cat);
    for (std::size_t i = 0; i < s.ids.size(); ++i, ++n) {
      const std::string& id = s.ids[i];
      int x = 20 + static_cast<int>(i % s.cols) * s.cw, y = y0 + static_cast<int>(i / s.cols) * s.ch;
      sheet.panel({x, y, s.cw - 10, s.ch - 10}, kPanel);
      // Needs at least one look, since the remainder by zero is undefined; main calls this only
      // when looks is not empty.
      const ModelLook& m = looks[n % looks.size()];
      Look look = baseLook(c.art, m);
      // An id outside the item categories cannot be worn, so its cell shows the model in its
      // defaults.
      if (!s.cat.empty()) wear(c.art, look, s.cat, id);
      // Centres the picture in the panel, which is 10 pixels narrower than the cell because of the
      // gap.
      int px = x + (s.cw - 10 - s.picture.w) / 2;
      sheet.drawLook(look, {px, y + 6, s.picture.w, s.picture.h}, crop);
      int iy = y + s.picture.h + 12;
      sheet.drawSprite(iconOf(c.art, id), {x + 8, iy, icon, icon});
      // The captions start at x + 112 and end at x + cw - 14, which leaves 4 pixels to the panel's
      // right edge.
      int tw = s.cw - icon - 30;
      sheet.text(id.substr(std::min<std::size_t>(id.size(), 6)), x + icon + 16, iy + 4, tw, kInk, true);
      sheet.text(nameOf(c.art, id), x + icon + 16, iy + 24, tw, kSoft, true);
      sheet.text(m.name, x + icon + 16, iy + 44, tw, kSoft, true);
    }
    y0 += s.rows * s.ch;
  }
  save(c, sheet, file);
}

}  // namespace

// Returns 2 for a bad command line and 1 when setup fails or a sprite, level or sheet had an
// error, even if other sheets were written. Otherwise the result is 0.
int main(int argc, char** argv) {
  Options opt;
  if (!parseArgs(argc, argv, opt)) {
    usage();
    return 2;
  }
  // No window is ever opened; the dummy driver keeps SDL happy on a machine without a display.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "velmora_contact_sheets: SDL_Init failed: " << SDL_GetError() << "\n";
    return 1;
  }
  ArtManifest art;
  std::string err;
  if (!loadManifest(opt.assets, art, err)) {
    std::cerr << "velmora_contact_sheets: " << err << "\n";
    SDL_Quit();
    return 1;
  }
  std::error_code ec;
  // The error_code form reports failure without throwing, and an existing folder is not an error.
  fs::create_directories(opt.out, ec);
  if (ec) {
    std::cerr << "velmora_contact_sheets: cannot create " << opt.out.string() << ": " << ec.message() << "\n";
    SDL_Quit();
    return 1;
  }
  // Null fonts are allowed: the sheets are then drawn without captions, and the exit status does
  // not change.
  TTF_Font* font = nullptr;
  TTF_Font* small = nullptr;
  fs::path fontFile = findFont(opt.font);
  if (TTF_Init() == 0 && !fontFile.empty()) {
    font = TTF_OpenFont(fontFile.string().c_str(), 22);
    small = TTF_OpenFont(fontFile.string().c_str(), 14);
    if (!font || !small) std::cerr << "velmora_contact_sheets: cannot open font " << fontFile.string() << "\n";
  } else {
    std::cerr << "velmora_contact_sheets: no font found; the sheets carry no captions\n";
  }

  // Declared outside the block below so it survives it. The cache and painter inside the block are
  // destroyed at its end, while SDL is still running.
  int status = 0;
  {
    // Resolves ids against the art folder itself, while the game's cache below gets the folder
    // above it. That root is set before any figure is painted.
    SpriteCache cache(art.artRoot);
    // The models are drawn by the game's own figure and renderer, from the same asset folder.
    engine::AssetCache::setRoot(art.artRoot.parent_path().string());
    FigurePainter painter(art.rig);
    Context c{art, cache, painter, font, small, opt.out, {}, {}};
    auto wants = [&](const std::string& file) { return wanted(opt, file); };
    // All sheets depend on this check, because the item grid picks its model by remainder.
    if (art.looks.empty()) {
      c.errors.push_back((art.artRoot / "models.json").string() + ": no model looks");
    } else {
      if (wants("models.png")) modelsSheet(c);
      if (wants("closeups.png")) closeupsSheet(c);
      if (wants("ui.png")) uiSheet(c);
      for (const auto& cat : art.categories) {
        if (!wants("category_" + cat + ".png")) continue;
        std::vector<std::string> ids;
        // at() throws for an unknown key, so each name in categories needs its own list in the
        // catalogue.
        for (auto& e : art.catalogue.at(cat)) ids.push_back(e.id);
        itemGrid(c, "Category " + cat + " (" + std::to_string(ids.size()) + " items)", ids, "category_" + cat + ".png",
                 1500, 240, 560);
      }
      std::vector<std::string> levelErrors;
      // The levels folder lies beside art. If --assets named the art folder itself, its parent is
      // used; otherwise the given folder already holds both.
      fs::path assetsRoot = art.artRoot == opt.assets ? opt.assets.parent_path() : opt.assets;
      // The level files are read whatever --only says, so an unreadable one is reported even when
      // no level sheet was asked for.
      for (const auto& level : loadLevels(assetsRoot, levelErrors)) {
        if (!wants("level_" + level.file + ".png")) continue;
        // items grouped by category in catalogue order
        std::vector<std::string> ids;
        // Grouping here gives the grid one section per known category. With categories dress and
        // shoes, a level listing shoes/01, dress/02 under items yields the dress first, then the
        // shoes.
        for (const auto& cat : art.categories)
          for (auto& s : level.sprites)
            if (categoryOf(s) == cat) ids.push_back(s);
        // Adds what no known category claimed, in level order and once each, so these sprites
        // still appear on the sheet.
        for (auto& s : level.sprites)
          if (std::find(ids.begin(), ids.end(), s) == ids.end()) ids.push_back(s);
        itemGrid(c, "Level " + level.file + " - " + level.title + " (" + std::to_string(ids.size()) + " items)", ids,
                 "level_" + level.file + ".png", 2400, 200, 300);
      }
      for (auto& e : levelErrors) c.errors.push_back(e);
    }
    for (auto& w : c.written) std::cout << "wrote " << w << "\n";
    // A failed sprite does not stop its sheet, which is written with a placeholder; the failure
    // shows up here and in the exit status.
    for (auto& f : cache.failures()) {
      std::cerr << "velmora_contact_sheets: cannot load sprite " << f << "\n";
      status = 1;
    }
    for (auto& e : c.errors) {
      std::cerr << "velmora_contact_sheets: " << e << "\n";
      status = 1;
    }
    std::cout << c.written.size() << " sheets, " << cache.failures().size() << " sprites failed\n";
  }
  // Fonts have to be closed before TTF_Quit, which releases the library they depend on.
  if (font) TTF_CloseFont(font);
  if (small) TTF_CloseFont(small);
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return status;
}
