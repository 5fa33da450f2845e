#include "freemode/FreeAssetLoader.h"

#include <algorithm>
#include <filesystem>

#include "catalog/LevelJson.h"
#include "engine/assets/AssetCache.h"
#include "freemode/ChaptersModel.h"
#include "freemode/LevelsModel.h"
#include "freemode/LockKeyMigration.h"
#include "platform/FolderListing.h"

namespace velmora::freemode {
namespace fs = std::filesystem;
namespace {

// A sprite name as a message shows it: a name too long for a path is cut, not copied whole.
std::string shown(const std::string& id) { return id.size() <= 80 ? id : id.substr(0, 80) + "..."; }

// Empty when the sprite has a picture; otherwise what is wrong, for the level's message. The
// error-code checks: a name too long for a path, or not valid as one, is a fault of the level.
std::string spriteFault(const std::string& id) {
  const std::string base = engine::AssetCache::root() + "/art/" + id;
  std::error_code ec;
  for (const char* ext : {".svg", ".png"}) {
    if (platform::regularFileExists(base + ext, ec)) return {};
    if (ec) return "names sprite '" + shown(id) + "', which is not a usable picture path (" + ec.message() + ")";
  }
  return "names sprite '" + shown(id) + "', which has no picture under art/";
}

// A list of sprites that must each name a picture of the content.
void sprites(JsonFieldReader& r, const char* name, std::vector<std::string>& out) {
  r.spriteList(name, out);
  for (size_t i = 0; i < out.size(); ++i) {
    const std::string path = std::string(name) + "[" + std::to_string(i) + "]";
    if (out[i].empty()) r.fault(path, "must name a sprite, found empty text");
    else if (const std::string fault = spriteFault(out[i]); !fault.empty()) r.fault(path, fault);
  }
}

// A count of locked items: from 0 up to the length of its list.
void count(JsonFieldReader& r, const char* name, int& out, size_t listLength) {
  r.field(name, out);
  // The negative test comes before the cast to size_t, where -1 would turn into a huge number. For
  // a list of 5, a count of 5 passes (everything locked) and 6 is a fault.
  if (out < 0) r.fault(name, "must not be negative, found " + std::to_string(out));
  else if (static_cast<size_t>(out) > listLength)
    r.fault(name, "counts " + std::to_string(out) + " items of a list of " + std::to_string(listLength));
}

// A list of items with their icons, which go with the items one for one, and the count of its
// locked items.
void iconedList(JsonFieldReader& r, const char* list, std::vector<std::string>& items, const char* icons,
                std::vector<std::string>& itemIcons, const char* locked, int& lockedCount) {
  sprites(r, list, items);
  sprites(r, icons, itemIcons);
  if (itemIcons.size() != items.size())
    r.fault(icons, "has " + std::to_string(itemIcons.size()) + " icons for " + std::to_string(items.size()) + " items");
  count(r, locked, lockedCount, items.size());
}

// Unreadable text, bad JSON or a root that is not an object ends the read at once; faults found by
// fill do not.
template <class Fill>
bool readFile(const std::string& path, std::vector<std::string>& errors, Fill&& fill) {
  // The caller may pass a list that already holds errors of earlier files, so only growth counts:
  // 2 before and 2 after means accepted, 2 before and 3 after means refused.
  const size_t before = errors.size();
  auto text = readTextFile(path, errors);
  if (!text) return false;
  auto json = parseJsonText(*text, path, errors);
  if (!json) return false;
  JsonFieldReader r(*json, "", path, errors);
  if (!r.isObject()) return false;
  fill(r);
  // Runs after fill, because only then has every expected field name been asked for.
  r.reportUnknownFields();
  return errors.size() == before;
}

}  // namespace

std::string FreeAssetLoader::folder() { return engine::AssetCache::root() + "/freemode"; }

std::vector<std::string> FreeAssetLoader::files(const std::string& subfolder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : platform::listFolder(folder() + "/" + subfolder, ec))
    if (e.path().extension() == ".json" && e.is_regular_file(ec)) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

bool FreeAssetLoader::loadLevel(const std::string& path, LevelsModel& m, std::vector<std::string>& errors) {
  return readFile(path, errors, [&](JsonFieldReader& r) {
    r.text("levelNbr", m.levelNbr);
    // The suffix follows the item number with no separator: only one fixed width keeps
    // "item 11 of level 1" and "item 1 of level 11" apart.
    if (!LockKeyMigration::isLevelSuffix(m.levelNbr))
      r.fault("levelNbr", "must be two digits from \"01\" to \"99\" (it keeps the level's lock keys apart), found \"" +
                              m.levelNbr + "\"");
    iconedList(r, "shoeSprite", m.shoeSprite, "shoeIcons", m.shoeIcons, "shoeLocked", m.shoeLocked);
    iconedList(r, "bagsSprite", m.bagsSprite, "bagsIcons", m.bagsIcons, "bagsLocked", m.bagsLocked);
    struct Clothes { const char* list; std::vector<std::string>* sprites; const char* locked; int* lockedCount;
                     const char* locked2; int* locked2Count; };
    const Clothes clothes[] = {
        {"fullDressTop", &m.fullDressTop, "fullTopLocked", &m.fullTopLocked, "fullTopLocked2Ads", &m.fullTopLocked2Ads},
        {"fullDressMid", &m.fullDressMid, "fullMidLocked", &m.fullMidLocked, "fullMidLocked2Ads", &m.fullMidLocked2Ads},
        {"fullDressBottom", &m.fullDressBottom, "fullBottomLocked", &m.fullBottomLocked, "fullBottomLocked2Ads",
         &m.fullBottomLocked2Ads},
        {"pantsTop", &m.pantsTop, "pantTopocked", &m.pantTopocked, "pantTopLocked2Ads", &m.pantTopLocked2Ads},
        {"pantsMid", &m.pantsMid, "pantMidLocked", &m.pantMidLocked, "pantMidLocked2Ads", &m.pantMidLocked2Ads},
        {"pantsBottom", &m.pantsBottom, "pantBottomLocked", &m.pantBottomLocked, "pantBottomLocked2Ads",
         &m.pantBottomLocked2Ads},
        {"shirtTop", &m.shirtTop, "shirtTopLocked", &m.shirtTopLocked, "shirtTopLocked2Ads", &m.shirtTopLocked2Ads},
    };
    for (const Clothes& c : clothes) {
      sprites(r, c.list, *c.sprites);
      count(r, c.locked, *c.lockedCount, c.sprites->size());
      count(r, c.locked2, *c.locked2Count, c.sprites->size());
      if (*c.locked2Count > *c.lockedCount)
        r.fault(c.locked2, "two-advert items (" + std::to_string(*c.locked2Count) + ") must be among the locked ones (" +
                               std::to_string(*c.lockedCount) + ")");
    }
  });
}

bool FreeAssetLoader::loadLevel(const std::string& path, LevelsModel& m, std::vector<std::string>& errors,
                                std::set<std::string>& taken) {
  if (!loadLevel(path, m, errors)) return false;
  if (!taken.insert(m.levelNbr).second) {
    errors.push_back(path + ": levelNbr: \"" + m.levelNbr + "\" is already the number of another level");
    return false;
  }
  return true;
}

bool FreeAssetLoader::loadChapter(const std::string& path, ChaptersModel& m, std::vector<std::string>& errors) {
  return readFile(path, errors, [&](JsonFieldReader& r) {
    r.text("chpNbr", m.chpNbr);
    if (m.chpNbr.empty()) r.fault("chpNbr", "must not be empty (it keeps the chapter's lock keys apart)");
    iconedList(r, "necklaceSprite", m.necklaceSprite, "necklaceIcon", m.necklaceIcon, "necklaceLocked",
               m.necklaceLocked);
    iconedList(r, "earringSprite", m.earringSprite, "earringIcon", m.earringIcon, "earringLocked", m.earringLocked);
  });
}

}  // namespace velmora::freemode
