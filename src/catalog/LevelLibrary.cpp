/*
 * Fills the run's numbered level slots one step at a time. begin empties the slots and lists a
 * folder; each readNext then loads, checks and stores one file, and a last call logs the listing
 * faults and sets complete_. get and loadFolder run these steps to the end, while warmUp takes one
 * per call. levels_, playable_ and files_ grow together, so one index means the same level in all
 * three.
 */
#include "catalog/LevelLibrary.h"

#include "catalog/AssetRoot.h"
#include "catalog/LevelFields.h"
#include "catalog/LevelLoader.h"
#include "engine/Log.h"
#include "engine/assets/AssetCache.h"

namespace velmora {

// Hands out the library without reading anything, so warmUp can advance it without setting off the
// full loop in get.
LevelLibrary& LevelLibrary::unread() {
  static LevelLibrary library;
  return library;
}

LevelLibrary& LevelLibrary::get() {
  LevelLibrary& l = unread();
  while (!l.complete_) l.readNext();
  return l;
}

// The first call only lists the folder and the last only finishes, so three level files take five
// calls before this returns true.
bool LevelLibrary::warmUp() {
  LevelLibrary& l = unread();
  if (!l.complete_) l.readNext();
  return l.complete_;
}

void LevelLibrary::loadFolder(const std::string& dir) {
  begin(dir);
  while (!complete_) readNext();
}

void LevelLibrary::begin(const std::string& dir) {
  // The array is replaced in place, so every holder of the shared array sees the new levels.
  levels_->clear();
  playable_.clear();
  files_.clear();
  listErrors_.clear();
  // Only names are gathered here; listing faults wait in listErrors_ until the last step logs
  // them.
  toRead_ = LevelLoader::levelFiles(dir, listErrors_);
  nextFile_ = 0;
  started_ = true;
  complete_ = false;
}

void LevelLibrary::readNext() {
  if (!started_) {
    begin(assetRoot() + "/levels");
    return;
  }
  if (nextFile_ >= toRead_.size()) {
    for (const std::string& e : listErrors_) engine::logError(e);
    listErrors_.clear();
    complete_ = true;
    return;
  }
  const std::string& file = toRead_[nextFile_++];
  std::vector<std::string> faults;
  auto level = LevelLoader::loadFile(file, faults);
  if (level) LevelLoader::checkContent(*level, file, faults);
  // faults is new for each file, so a level is refused for its own faults only, whether they come
  // from parsing or from checkContent.
  const bool ok = level.has_value() && faults.empty();
  if (!ok) {
    for (const std::string& f : faults) engine::logError(f);
    // The slot is not pushed yet, so the current size is the position this level will take.
    engine::logError(file, ": level ", levels_->size(), " is refused and will not be played");
  }
  // Runs after the verdict, so a missing picture is logged but does not refuse the level.
  if (ok) checkSprites(*level, file);
  levels_->push_back(ok ? std::move(*level) : LevelsSO{});
  playable_.push_back(ok);
  files_.push_back(file);
}

void LevelLibrary::assign(std::vector<LevelsSO> levels, std::vector<int> refused) {
  *levels_ = std::move(levels);
  // Marks the reading as done, so get does not replace the assigned levels with those of the
  // folder.
  started_ = complete_ = true;
  playable_.assign(levels_->size(), true);
  files_.assign(levels_->size(), std::string());
  for (int r : refused)
    if (r >= 0 && r < static_cast<int>(playable_.size())) playable_[static_cast<size_t>(r)] = false;
}

namespace {

// Walks a level's item lists, reporting records whose pictures have no file.
struct SpriteChecker {
  const std::string& source;
  std::set<std::string>& missing;
  bool exists(const std::string& id) {
    // An empty id means no picture is wanted and counts as present; an id already known as missing
    // returns false without another cache lookup.
    if (id.empty() || missing.count(id)) return id.empty();
    if (!engine::AssetCache::get().spritePath(id).empty()) return true;
    missing.insert(id);
    return false;
  }
  template <class R>
  void list(const CategoryTraits& info, std::vector<R>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string where = source + ": " + std::string(info.listName) + "[" + std::to_string(i) + "].";
      if (!exists(records[i].item))
        engine::logError(where, std::string(info.itemField), ": no sprite '", records[i].item,
                         "'; the item is left out of the opponent's pool and shows a placeholder");
      if (!exists(records[i].icon))
        engine::logError(where, std::string(info.iconField), ": no sprite '", records[i].icon, "'");
    }
  }
  void spriteList(const char* name, std::vector<std::string>& pool) {
    // Empty entries pass exists and stay in the pool; only named sprites without a file are
    // erased.
    std::erase_if(pool, [&](const std::string& id) {
      if (exists(id)) return false;
      engine::logError(source, ": AiItemsassign.", name, ": no sprite '", id, "'; the opponent does not wear it");
      return true;
    });
  }
};

}  // namespace

void LevelLibrary::checkSprites(LevelsSO& level, const std::string& source) {
  SpriteChecker checker{source, missing_};
  visitItemLists(level, checker);
  visitFields(level.AiItemsassign, checker);
}

bool LevelLibrary::playable(int position) const {
  return position >= 0 && position < static_cast<int>(playable_.size()) && playable_[static_cast<size_t>(position)];
}

int LevelLibrary::playableOr0(int requested) const {
  if (playable(requested)) return requested;
  // A position inside files_ was refused and its file can be named; one outside never had a slot.
  if (requested >= 0 && requested < static_cast<int>(files_.size()))
    engine::logWarning("level ", requested, " (", files_[static_cast<size_t>(requested)],
                       ") was refused when loading; the match starts on level 0");
  else
    engine::logWarning("level ", requested, " does not exist; the match starts on level 0");
  return 0;
}

}  // namespace velmora
