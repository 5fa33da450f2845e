/*
 * Turns level files into LevelsSO records and collects the reasons for refusing them. levelFiles
 * fixes the order, loadFile reads the text and parse builds the record, refusing it on any fault.
 * checkContent is a separate step that loadFile and loadDirectory do not run, so a caller that
 * wants the content rules must call it on the parsed level. Messages are appended to the caller's
 * list, which may already hold earlier ones.
 */
#include "catalog/LevelLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "catalog/LevelFields.h"
#include "catalog/LevelJson.h"
#include "platform/FolderListing.h"

namespace velmora {

namespace {

// Reports an item listed twice in one item list of a level.
struct DuplicateFinder {
  const std::string& source;
  std::vector<std::string>& faults;
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    // The map is new for each list, so the same id in two different lists is no fault.
    std::map<std::string, size_t> firstAt;
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string& id = records[i].item;
      // emplace keeps an existing entry, so later repeats point back to the first: for ids a, b,
      // a, a the faults at [2] and [3] both name [0].
      const auto [it, fresh] = firstAt.emplace(id, i);
      if (!fresh) {
        faults.push_back(source + ": " + std::string(info.listName) + "[" + std::to_string(i) + "]." +
                         std::string(info.itemField) + ": item \"" + id + "\" is already listed at " +
                         std::string(info.listName) + "[" + std::to_string(it->second) + "]");
      }
    }
  }
};

}  // namespace

std::optional<LevelsSO> LevelLoader::parse(const std::string& text, const std::string& source,
                                           std::vector<std::string>& errors) {
  // The list may hold faults of other files, so only growth counts: two before and two after
  // accepts the level, three after refuses it.
  const size_t before = errors.size();
  const auto doc = parseJsonText(text, source, errors);
  if (!doc) return std::nullopt;
  LevelsSO level;
  JsonFieldReader reader(*doc, "", source, errors);
  // A document that is not an object was already reported by the reader, so the count below
  // refuses it.
  if (reader.isObject()) {
    visitFields(level, reader);
    reader.reportUnknownFields();
  }
  // Any fault refuses the whole level: a half-read level must never reach a match.
  if (errors.size() != before) return std::nullopt;
  return level;
}

std::optional<LevelsSO> LevelLoader::loadFile(const std::string& path, std::vector<std::string>& errors) {
  const auto text = readTextFile(path, errors);
  if (!text) return std::nullopt;
  return parse(*text, path, errors);
}

std::vector<std::string> LevelLoader::levelFiles(const std::string& dir, std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  const std::vector<fs::directory_entry> entries = platform::listFolder(dir, ec);
  // An error that still yielded some entries does not stop the load; the entries found are used.
  if (ec && entries.empty()) {
    errors.push_back(dir + ": cannot list the level folder (" + ec.message() + ")");
    return files;
  }
  for (const fs::directory_entry& entry : entries) {
    // The extension match is case-sensitive. With ec passed, a failing file check gives false
    // instead of throwing, and the entry is skipped.
    if (entry.path().extension() == ".json" && entry.is_regular_file(ec)) files.push_back(entry.path().string());
  }
  // Level order is file-name order; compare names only so the folder spelling cannot matter.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    // Names compare character by character, so level10.json sorts before level2.json; numbers need
    // leading zeros to keep their order.
    return fs::path(a).filename().string() < fs::path(b).filename().string();
  });
  if (files.empty()) errors.push_back(dir + ": no level files (*.json) in the level folder");
  return files;
}

// Refused files leave no gap: if the second of three is refused, index 1 holds the third file's
// level, and files stays in step with the result.
std::vector<LevelsSO> LevelLoader::loadDirectory(const std::string& dir, std::vector<std::string>& errors,
                                                 std::vector<std::string>* files) {
  std::vector<LevelsSO> levels;
  for (const std::string& file : levelFiles(dir, errors)) {
    if (auto level = loadFile(file, errors)) {
      levels.push_back(std::move(*level));
      if (files) files->push_back(file);
    }
  }
  return levels;
}

void LevelLoader::checkContent(const LevelsSO& level, const std::string& source, std::vector<std::string>& faults) {
  // The walks take mutable records; work on a copy so the caller's level stays untouched.
  LevelsSO copy = level;
  for (std::string_view pool : kPlanPools) {
    // A null result, like a pool with only empty ids, counts as having no picture.
    const std::vector<std::string>* entries = poolByName(copy.AiItemsassign, pool);
    const bool hasPicture =
        entries && std::any_of(entries->begin(), entries->end(), [](const std::string& id) { return !id.empty(); });
    if (!hasPicture) {
      faults.push_back(source + ": AiItemsassign." + std::string(pool) +
                       ": the opponent's outfit plans draw from this pool, but it holds no picture");
    }
  }

  DuplicateFinder finder{source, faults};
  visitItemLists(copy, finder);
}

}  // namespace velmora
