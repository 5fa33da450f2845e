// velmora_check_content: checks the authored content under assets/ the way the game reads it.
//
//   velmora_check_content [--assets DIR]
//
// Every fault is printed as "<file>: <field>: <fault>"; the exit status is 1 when there is any
// fault, and 0 with a one-line summary otherwise.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FitCheck.h"
#include "SvgSubset.h"
#include "ads/AdIds.h"
#include "catalog/LevelFields.h"
#include "catalog/LevelJson.h"
#include "catalog/LevelLoader.h"
#include "engine/audio/WavInfo.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace velmora::content {
namespace {

// Every sprite id of a level with the JSON path it sits at.
struct SpriteCollector {
  std::string prefix;
  // Nested collectors share this one vector by reference, so ids from inner records land in the
  // same list in visit order, while each collector keeps its own prefix.
  std::vector<std::pair<std::string, std::string>>& out;

  // The empty overloads let visitFields walk a whole level with this visitor; numbers, flags and
  // plain texts are passed over without being recorded.
  void field(const char*, int32_t&) {}
  void field(const char*, bool&) {}
  void text(const char*, std::string&) {}
  void sprite(const char* name, std::string& id, SpriteRule) {
    // An empty id means no picture is named, so it is neither counted nor looked up on disk.
    if (!id.empty()) out.emplace_back(prefix + name, id);
  }
  void spriteList(const char* name, std::vector<std::string>& ids) {
    // The index is the position in the authored list, not in the output: with ["", "a"] the id is
    // reported at [1], where the author will find it.
    for (size_t i = 0; i < ids.size(); ++i) {
      if (!ids[i].empty()) out.emplace_back(prefix + name + "[" + std::to_string(i) + "]", ids[i]);
    }
  }
  template <class R>
  void record(const char* name, R& r) {
    // The inner prefix ends in a dot, so a field f of record r inside prefix "p." is reported as
    // "p.r.f".
    SpriteCollector inner{prefix + name + ".", out};
    visitFields(r, inner);
  }
  void pools(const char* name, AiItemsAssign& p) { record(name, p); }
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      SpriteCollector inner{prefix + std::string(info.listName) + "[" + std::to_string(i) + "].", out};
      visitFields(records[i], info, inner);
    }
  }
};

// The catalogue of one category: core items in order, then theme items with their theme.
struct CatalogueCategory {
  // The index in this vector is the place number that levels and opening tags are compared with,
  // so the order of insertion matters.
  std::vector<std::string> core;
  std::map<std::string, std::string> themeOf;  // item id -> theme
  // item id -> (theme, place): the picture a level of that theme shows in the core record there
  std::map<std::string, std::pair<std::string, size_t>> openingOf;
};

// Checks that a level's list is the catalogue's core items in order, then the level's own theme
// items: ownership is kept per category and position, so a position must mean one item everywhere.
struct CatalogueOrder {
  const std::map<std::string, CatalogueCategory>& catalogue;
  std::string source;
  std::string theme;  // empty when the file name does not name one
  std::vector<std::string>& faults;
  // Filled by list() and read afterwards by checkThemedWardrobe. A category with no theme items
  // has no entry, which must be read as zero; opening items are not counted here.
  std::map<std::string, size_t> themeItems = {};  // category folder -> theme items the level lists

  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    // A category the catalogue does not hold gives nothing to compare with, so its list is passed
    // over here; checkCatalogue reports missing categories itself.
    const auto it = catalogue.find(std::string(info.key));
    if (it == catalogue.end()) return;
    const CatalogueCategory& cat = it->second;
    const std::string list(info.listName);
    // The number of core places used so far, which is also the place the next core record must
    // fill. It advances on a wrong item too, so one bad entry does not shift the rest: with core
    // a, b, c and a level a, x, c, only x is reported.
    size_t coreSeen = 0;
    bool themeSeen = false;
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string& id = records[i].item;
      const std::string where =
          source + ": " + list + "[" + std::to_string(i) + "]." + std::string(info.itemField) + ": ";
      const auto opening = cat.openingOf.find(id);
      if (opening != cat.openingOf.end()) {
        // an opening picture stands in for the core item of its place, in that item's record
        if (themeSeen || opening->second.second != coreSeen || coreSeen >= cat.core.size()) {
          faults.push_back(where + "opening item \"" + id + "\" belongs at place " +
                           std::to_string(opening->second.second) + " of the core items, not here");
        }
        if (!theme.empty() && opening->second.first != theme) {
          faults.push_back(where + "opening item \"" + id + "\" belongs to the theme " + opening->second.first +
                           ", not " + theme);
        }
        // The opening item uses up the place of the core item it stands in for, so the core item
        // after it is still compared with the right index.
        ++coreSeen;
        continue;
      }
      const auto themed = cat.themeOf.find(id);
      if (themed != cat.themeOf.end()) {
        // Testing themeSeen first reports an incomplete core list once, at the first theme item,
        // and not again for the theme items that follow.
        if (!themeSeen && coreSeen != cat.core.size()) {
          faults.push_back(where + "theme item \"" + id + "\" follows only " + std::to_string(coreSeen) + " of the " +
                           std::to_string(cat.core.size()) +
                           " core items; theme items belong after the whole core catalogue");
        }
        themeSeen = true;
        ++themeItems[std::string(info.key)];
        // With no theme in the file name there is nothing to compare with, so a theme item's
        // position is still checked but its theme is not.
        if (!theme.empty() && themed->second != theme) {
          faults.push_back(where + "theme item \"" + id + "\" belongs to the theme " + themed->second + ", not " + theme);
        }
        continue;
      }
      if (themeSeen) {
        // This branch comes before the order check, so a core item after theme items gets this one
        // fault and not a second one about its place.
        faults.push_back(where + "\"" + id + "\" follows theme items; only theme items may end the list");
      } else if (coreSeen >= cat.core.size() || cat.core[coreSeen] != id) {
        faults.push_back(where + "\"" + id + "\" is not core item " + std::to_string(coreSeen) + " of the catalogue" +
                         (coreSeen < cat.core.size() ? " (\"" + cat.core[coreSeen] + "\")" : std::string()) +
                         "; every level lists the core catalogue in its order");
      }
      ++coreSeen;
    }
  }
};

// Runs the checks one after another over the assets folder. They add to one fault list instead of
// stopping at the first problem, so a single run reports as much as it can. The checks also share
// the catalogue, the sound tables and the counters printed in the summary, which makes the order
// of calls in run() matter.
class ContentChecker {
 public:
  // art_ is built from the member assets_, not from the parameter, which has been moved from by
  // then. Members are initialised in the order they are declared, so assets_ must stay declared
  // before art_.
  explicit ContentChecker(fs::path assets) : assets_(std::move(assets)), art_(assets_ / "art") {}

  int run() {
    // Without the folder the later checks would only pile up missing-file faults, so the run ends
    // here with a single message.
    if (!fs::is_directory(assets_)) {
      std::cerr << assets_.string() << ": not a folder\n";
      return 1;
    }
    // This must run before checkLevels, which compares the item lists of the levels with the
    // catalogue_ filled here.
    checkCatalogue();
    checkLevels();
    checkManifest("rig.json", true);
    checkManifest("models.json", true);
    checkManifest("ui_manifest.json", false);
    checkSvgFiles();
    checkItemFit(art_, faults_);
    checkAds();
    checkSounds();

    if (!faults_.empty()) {
      for (const auto& f : faults_) std::cerr << f << "\n";
      std::cerr << "velmora_check_content: " << faults_.size() << (faults_.size() == 1 ? " fault\n" : " faults\n");
      return 1;
    }
    std::cout << "content ok: " << levels_ << " levels, " << spriteRefs_ << " sprite references, " << svgFiles_
              << " SVG files, " << sounds_ << " sound files, advert units\n";
    return 0;
  }

 private:
  // Normalising works on the text of the path alone and does not touch the disk: "assets/./art"
  // becomes "assets/art". The same form serves to open files and to name them in faults.
  std::string shown(const fs::path& p) const { return p.lexically_normal().string(); }

  void sprite(const std::string& source, const std::string& field, const std::string& id) {
    // This counts references, not distinct sprites: an id named by three fields adds three,
    // whether or not it turns out to be valid.
    ++spriteRefs_;
    // A malformed id stops here, so it is not also joined to the art folder and reported a second
    // time as a missing file.
    if (!isSpriteId(id)) {
      faults_.push_back(source + ": " + field + ": \"" + id + "\" is not a sprite id");
      return;
    }
    // The extension is appended to the id as text, and either format will do; a fault needs both
    // files to be absent.
    if (!fs::is_regular_file(art_ / (id + ".svg")) && !fs::is_regular_file(art_ / (id + ".png"))) {
      faults_.push_back(source + ": " + field + ": sprite \"" + id + "\" has no file " + shown(art_ / id) +
                        ".svg (or .png)");
    }
  }

  // An empty result means the text could not be read or parsed. Both helpers are handed faults_,
  // so callers simply return without adding a fault of their own.
  std::optional<json> readJson(const fs::path& file) {
    const auto text = readTextFile(shown(file), faults_);
    if (!text) return std::nullopt;
    return parseJsonText(*text, shown(file), faults_);
  }

  void checkCatalogue() {
    const fs::path file = art_ / "catalogue.json";
    const std::string source = shown(file);
    const auto doc = readJson(file);
    if (!doc) return;
    if (!doc->is_object()) {
      faults_.push_back(source + ": expected an object of categories, found " + describeJson(*doc));
      return;
    }
    // This loop goes from the table to the file, to find categories the file lacks; the next one
    // goes from the file to its entries.
    for (const CategoryTraits& info : kCategoryTable) {
      if (!doc->contains(info.key)) faults_.push_back(source + ": " + std::string(info.key) + ": missing category");
    }
    for (const auto& [category, entries] : doc->items()) {
      // The entry is created before the list is checked, so a category with a malformed value
      // still counts as known, with no items.
      CatalogueCategory& cat = catalogue_[category];
      if (!entries.is_array()) {
        faults_.push_back(source + ": " + category + ": expected a list of items, found " + describeJson(entries));
        continue;
      }
      std::set<std::string> ids;
      for (size_t i = 0; i < entries.size(); ++i) {
        const json& e = entries[i];
        const std::string at = category + "[" + std::to_string(i) + "]";
        // The type tests come before the get calls, which would throw on a field of another type.
        // A rejected entry takes no core place, so the core items after it move up by one.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("icon") ||
            !e["icon"].is_string()) {
          faults_.push_back(source + ": " + at + ": expected an item with text fields id and icon");
          continue;
        }
        const std::string id = e["id"].get<std::string>(), icon = e["icon"].get<std::string>();
        sprite(source, at + ".id", id);
        sprite(source, at + ".icon", icon);
        // rfind with start 0 can match only at the beginning, so this is a prefix test: an item of
        // category "top" must start with "items/top/".
        if (id.rfind("items/" + category + "/", 0) != 0) {
          faults_.push_back(source + ": " + at + ".id: \"" + id + "\" is not under items/" + category + "/");
        }
        if (icon.rfind("icons/" + category + "/", 0) != 0) {
          faults_.push_back(source + ": " + at + ".icon: \"" + icon + "\" is not under icons/" + category + "/");
        }
        if (!ids.insert(id).second) faults_.push_back(source + ": " + at + ".id: \"" + id + "\" is listed twice");
        // If several tags share a prefix, the last one wins. An item with both kinds of tag is
        // treated as an opening item, because opening is tested first below.
        std::string theme, opening;
        if (e.contains("tags") && e["tags"].is_array()) {
          for (const json& tag : e["tags"]) {
            if (!tag.is_string()) continue;
            const std::string t = tag.get<std::string>();
            if (t.rfind("theme:", 0) == 0) theme = t.substr(6);
            if (t.rfind("opening:", 0) == 0) opening = t.substr(8);
          }
        }
        if (!opening.empty()) {
          // "opening:<theme>:<place>"
          const size_t colon = opening.rfind(':');
          // Splitting at the last colon lets the theme itself contain one. "winter:2" gives theme
          // "winter" and place "2"; "winter" alone gives an empty place, which the next test
          // rejects.
          const std::string place = colon == std::string::npos ? std::string() : opening.substr(colon + 1);
          // These tests must precede stoul, which throws on text without a number and would accept
          // "2x" as 2. Six digits at most keeps the value at 999999 or less, so it cannot
          // overflow.
          if (colon == 0 || place.empty() || place.size() > 6 || place.find_first_not_of("0123456789") != std::string::npos) {
            faults_.push_back(source + ": " + at + ": opening tag \"" + opening +
                              "\" is not \"opening:<theme>:<place>\"");
          } else {
            cat.openingOf[id] = {opening.substr(0, colon), std::stoul(place)};
          }
        } else if (theme.empty()) {
          // Core items must come before theme items in the catalogue, as in the levels. Opening
          // items go into neither list, so they may stand anywhere without upsetting this test.
          if (!cat.themeOf.empty()) {
            faults_.push_back(source + ": " + at + ": core item \"" + id + "\" follows theme items");
          }
          cat.core.push_back(id);
        } else {
          cat.themeOf[id] = theme;
        }
      }
    }
  }

  void checkLevels() {
    std::vector<std::string> files;
    // files is filled alongside the levels, and the loop below relies on files[i] naming the
    // source of levels[i].
    auto levels = LevelLoader::loadDirectory(shown(assets_ / "levels"), faults_, &files);
    levels_ = levels.size();
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string& source = files[i];
      LevelLoader::checkContent(levels[i], source, faults_);

      std::vector<std::pair<std::string, std::string>> sprites;
      SpriteCollector collector{"", sprites};
      visitFields(levels[i], collector);
      for (const auto& [field, id] : sprites) sprite(source, field, id);

      // With no catalogue loaded, no theme item could be counted, and every themed level would be
      // blamed for an empty wardrobe on top of the catalogue's own fault.
      if (!catalogue_.empty()) {
        // "NN_<theme>.json" names the level's theme; its theme items must be of that theme.
        const std::string stem = fs::path(source).stem().string();
        const size_t underscore = stem.find('_');
        // The theme is what follows the first underscore, so "03_red_gold" gives "red_gold". A
        // name without an underscore gives an empty theme, which turns the theme checks off.
        const std::string theme = underscore == std::string::npos ? std::string() : stem.substr(underscore + 1);
        CatalogueOrder order{catalogue_, source, theme, faults_};
        visitItemLists(levels[i], order);
        // The counts exist only after visitItemLists has run order over the item lists, so this
        // call must follow it.
        if (!theme.empty()) checkThemedWardrobe(source, order.themeItems);
      }
    }
  }

  // A themed level dresses the model in its theme from head to toe: its own dresses, tops,
  // bottoms and shoes, and something to wear on the neck, the ears or the head.
  void checkThemedWardrobe(const std::string& source, const std::map<std::string, size_t>& themeItems) {
    // find is used because the map is const and a category without theme items is absent from it;
    // absence counts as zero.
    auto count = [&](const char* folder) {
      const auto it = themeItems.find(folder);
      return it == themeItems.end() ? size_t{0} : it->second;
    };
    // The least number of theme items for each folder. A level with two theme dresses gets a fault
    // because 2 is below 3, while two theme tops are just enough.
    static constexpr std::pair<const char*, size_t> kLeast[] = {{"dress", 3}, {"top", 2}, {"bottom", 2}, {"shoes", 1}};
    for (const auto& [folder, least] : kLeast)
      if (count(folder) < least)
        faults_.push_back(source + ": lists " + std::to_string(count(folder)) + " theme " + folder + " items; a themed level offers at least " +
                          std::to_string(least));
    // One item in any of the three categories is enough, so their counts are added up and only a
    // sum of zero is a fault.
    if (count("necklace") + count("earrings") + count("headAccessory") == 0)
      faults_.push_back(source + ": lists no theme necklace, earrings or head piece");
  }

  // Manifests name sprites among other texts; a text that has the form of a sprite id and starts
  // with one of the art folders is taken as a sprite reference.
  void walkManifest(const json& value, const std::string& path, const std::string& source) {
    static const std::set<std::string> kArtFolders = {"models", "items", "icons", "scenes", "avatars",
                                                      "rewards", "fx",   "ui",    "ads"};
    if (value.is_object()) {
      // The path grows on the way down so that a fault can name the exact spot: {"a": {"b":
      // ["x"]}} reaches "x" with the path "a.b[0]". The root has an empty path and so gets no
      // leading dot.
      for (const auto& [key, child] : value.items()) walkManifest(child, path.empty() ? key : path + "." + key, source);
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) walkManifest(value[i], path + "[" + std::to_string(i) + "]", source);
    } else if (value.is_string()) {
      const std::string text = value.get<std::string>();
      const size_t slash = text.find('/');
      // Both conditions are needed, since ordinary text may also contain a slash: "yes/no" is
      // passed over because "yes" is not an art folder.
      if (slash != std::string::npos && isSpriteId(text) && kArtFolders.contains(text.substr(0, slash))) {
        sprite(source, path, text);
      }
    }
  }

  void checkManifest(const std::string& name, bool required) {
    const fs::path file = art_ / name;
    if (!fs::exists(file)) {
      // An optional manifest may be absent without a fault, but when it is present it is read and
      // walked just like a required one.
      if (required) faults_.push_back(shown(file) + ": missing (the content layout needs it)");
      return;
    }
    if (const auto doc = readJson(file)) walkManifest(*doc, "", shown(file));
  }

  void checkSvgFiles() {
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms keep a folder that cannot be read from throwing. The walk stops at the
    // first error, and the files found up to then are still checked below.
    for (fs::recursive_directory_iterator it(art_, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    if (ec) faults_.push_back(shown(art_) + ": cannot list the art folder (" + ec.message() + ")");
    // Directory iteration has no defined order; sorting keeps the fault list in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      ++svgFiles_;
      const auto text = readTextFile(shown(file), faults_);
      if (!text) continue;
      // The checks return nothing, so a change in the number of faults is how this loop learns
      // whether the subset check found anything in this file.
      const size_t before = faults_.size();
      checkSvgSubset(*text, shown(file), faults_);
      // Only a file within the subset is worth rasterizing; its faults are already named.
      if (faults_.size() == before) checkSvgRasterizes(*text, shown(file), faults_);
    }
  }

  void checkAds() {
    std::string err;
    // A fault in the unit ids does not end the check; the house adverts are a separate file and
    // are still looked at.
    if (!loadAdIds(shown(assets_ / "ads" / "Ad_Ids.json"), err)) faults_.push_back(err);

    const fs::path house = assets_ / "ads" / "house.json";
    const auto doc = readJson(house);
    if (!doc) return;
    if (!doc->is_object()) {
      faults_.push_back(shown(house) + ": expected an object, found " + describeJson(*doc));
      return;
    }
    // The creatives object is optional. When present, its values go through the same sprite check
    // as those of levels and manifests, and count as references too.
    if (doc->contains("creatives")) {
      const json& creatives = (*doc)["creatives"];
      if (!creatives.is_object()) {
        faults_.push_back(shown(house) + ": creatives: expected an object, found " + describeJson(creatives));
        return;
      }
      for (const auto& [kind, id] : creatives.items()) {
        if (!id.is_string()) {
          faults_.push_back(shown(house) + ": creatives." + kind + ": expected a sprite id, found " + describeJson(id));
        } else {
          sprite(shown(house), "creatives." + kind, id.get<std::string>());
        }
      }
    }
  }

  // Unlike walkManifest, this takes each text value in the document as a file name, so a text that
  // names no sound would be reported as a missing file.
  void walkSounds(const json& value, const std::string& path, const std::string& source) {
    if (value.is_object()) {
      for (const auto& [key, child] : value.items()) walkSounds(child, path.empty() ? key : path + "." + key, source);
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) walkSounds(value[i], path + "[" + std::to_string(i) + "]", source);
    } else if (value.is_string()) {
      const std::string name = value.get<std::string>();
      const fs::path file = assets_ / "sounds" / name;
      ++sounds_;
      std::error_code ec;
      // The cases run from cheap to costly: the name, then the file's presence and size, then its
      // extension, and last its header. A name gets at most one fault here. Two dots in a row are
      // refused anywhere in the name, so "a..wav" fails as well.
      if (name.empty() || name.find("..") != std::string::npos) {
        faults_.push_back(source + ": " + path + ": \"" + name + "\" is not a file name under sounds/");
      } else if (!fs::is_regular_file(file) || fs::file_size(file, ec) == 0) {
        faults_.push_back(source + ": " + path + ": sound file " + shown(file) + " is missing or empty");
      } else if (file.extension() != ".wav") {
        faults_.push_back(source + ": " + path + ": sound file " + shown(file) + " is not a .wav file; only WAV clips are played");
      } else {
        engine::WavInfo info;
        std::string err;
        if (!engine::readWavInfo(file.string(), info, err))
          faults_.push_back(source + ": " + path + ": sound file " + shown(file) + ": " + err);
        else
          soundLevel(file, info, musicFiles_.count(name) > 0);
      }
    }
  }

  // The peak of a 16-bit clip, kept by file for the level checks (a file listed twice counts once).
  struct SoundLevel {
    int peak = 0;
    double seconds = 0;
    bool music = false;
  };
  void soundLevel(const fs::path& file, const engine::WavInfo& info, bool music) {
    // Only uncompressed 16-bit clips are measured, since the samples are read below as int16_t.
    // Other clips get no entry and take no part in the level comparison.
    if (info.encoding != 1 || info.bitsPerSample != 16 || soundLevels_.count(file.string())) return;
    std::ifstream in(file, std::ios::binary);
    // The header reader supplies the offset of the sample data, so header bytes are not mistaken
    // for samples.
    in.seekg(static_cast<std::streamoff>(info.dataOffset));
    // Two bytes make one sample, with all channels taken together. The vector starts as zeros, so
    // if the file ends early the unread part stays silent and cannot raise the peak.
    std::vector<int16_t> samples(static_cast<size_t>(info.dataBytes / 2));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    SoundLevel l{0, info.seconds, music};
    // The sample is widened to int before abs because the lowest value, -32768, has no positive
    // counterpart in 16 bits. The peak can therefore be 32768.
    for (int16_t v : samples) l.peak = std::max(l.peak, std::abs(static_cast<int>(v)));
    soundLevels_[file.string()] = l;
  }

  // Every clip's level the same: no sample at full scale, the effects' peaks within 3 dB of each
  // other and the music loops' too, and every loop at least a minute long.
  void checkSoundLevels() {
    // Effects and music loops are compared within their own group, so a quiet set of loops is not
    // measured against a loud effect.
    for (const bool music : {false, true}) {
      // A start value below any real level: the lowest possible peak, taken as 1, is about -90 dB.
      double loudest = -1000;
      for (const auto& [file, l] : soundLevels_)
        if (l.music == music) loudest = std::max(loudest, 20 * std::log10(std::max(1, l.peak) / 32767.0));
      for (const auto& [file, l] : soundLevels_) {
        if (l.music != music) continue;
        // Taking at least 1 avoids the logarithm of zero for a silent clip. A peak of 16384 gives
        // about -6.0 dB; next to a loudest clip at 32000, about -0.2 dB, it is 5.8 dB lower and
        // gets a fault.
        const double db = 20 * std::log10(std::max(1, l.peak) / 32767.0);
        // Both ends of the range count as full scale: 32767 itself, and 32768, which comes from a
        // sample of -32768.
        if (l.peak >= 32767) faults_.push_back(shown(fs::path(file)) + ": clips (a sample at full scale)");
        if (loudest - db > 3.0)
          faults_.push_back(shown(fs::path(file)) + ": peak " + std::to_string(db).substr(0, 6) + " dBFS is more than 3 dB under the " +
                            (music ? "loudest loop's " : "loudest effect's ") + std::to_string(loudest).substr(0, 6));
        if (music && l.seconds < 60.0)
          faults_.push_back(shown(fs::path(file)) + ": a music loop of " + std::to_string(l.seconds).substr(0, 5) +
                            " s; loops last at least 60 s");
      }
    }
  }

  void checkSounds() {
    const fs::path file = assets_ / "sounds" / "sounds.json";
    // Without a sound list there are no names to follow, so neither the files nor their levels are
    // checked.
    if (!fs::exists(file)) return;
    if (const auto doc = readJson(file)) {
      // A loop is music wherever else it is listed (the free mode names both loops too).
      if (doc->contains("music") && (*doc)["music"].is_object())
        for (const auto& [key, v] : (*doc)["music"].items())
          if (v.is_string()) musicFiles_.insert(v.get<std::string>());
      // musicFiles_ must be complete before this walk, because a clip's group is fixed when it is
      // first measured and later mentions of the same file are skipped.
      walkSounds(*doc, "", shown(file));
    }
    // The comparison needs the loudest clip of each group, so it can run only after the walk has
    // measured them all.
    checkSoundLevels();
  }
  std::map<std::string, SoundLevel> soundLevels_;
  std::set<std::string> musicFiles_;

  fs::path assets_;
  fs::path art_;
  std::vector<std::string> faults_;
  std::map<std::string, CatalogueCategory> catalogue_;
  size_t levels_ = 0, spriteRefs_ = 0, svgFiles_ = 0, sounds_ = 0;
};

}  // namespace
}  // namespace velmora::content

// The exit status is 0 for sound content or a help request, 1 for faults in the content, and 2 for
// a bad command line. The argc and argv signature is needed because SDL.h may rename main on some
// platforms.
int main(int argc, char** argv) {
  // The folder built into the program is the default; a later --assets replaces it, and the last
  // one given wins.
  std::string assets = VELMORA_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // When --assets is the last argument it has no value, fails this test and ends up as an
    // unknown argument with status 2.
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: velmora_check_content [--assets DIR]\n";
      return 0;
    } else {
      std::cerr << "velmora_check_content: unknown argument \"" << arg << "\"\nusage: velmora_check_content [--assets DIR]\n";
      return 2;
    }
  }
  return velmora::content::ContentChecker(assets).run();
}
