/*
 * Loads the level files into parallel arrays holding the levels, whether each may be played and
 * its source path, all indexed by level position. The library is built on the first call to get().
 * A requested position goes through playableOr0 before playedLevel indexes the shared array with
 * it.
 */
#include "match/LevelLibrary.h"

#include "ads/AdUnits.h"
#include "engine/Log.h"
#include "match/LevelLoader.h"

namespace velmora {

LevelLibrary& LevelLibrary::get() {
  static LevelLibrary library = [] {
    LevelLibrary l;
    l.loadFolder(assetRoot() + "/levels");
    return l;
  }();
  return library;
}

void LevelLibrary::loadFolder(const std::string& dir) {
  // The array is replaced in place, so every holder of the shared array sees the new levels.
  levels_->clear();
  playable_.clear();
  files_.clear();
  std::vector<std::string> errors;
  for (const std::string& file : LevelLoader::levelFiles(dir, errors)) {
    std::vector<std::string> faults;
    auto level = LevelLoader::loadFile(file, faults);
    if (level) LevelLoader::checkContent(*level, file, faults);
    // A level that was read but has even one fault is refused too.
    const bool ok = level.has_value() && faults.empty();
    if (!ok) {
      for (const std::string& f : faults) engine::logError(f);
      engine::logError(file, ": level ", levels_->size(), " is refused and will not be played");
    }
    // A refused file still takes a slot, with an empty level, so later positions don't shift: if
    // the second of three files fails, the third stays at position 2.
    levels_->push_back(ok ? std::move(*level) : LevelsSO{});
    playable_.push_back(ok);
    files_.push_back(file);
  }
  for (const std::string& e : errors) engine::logError(e);
}

void LevelLibrary::assign(std::vector<LevelsSO> levels, std::vector<int> refused) {
  *levels_ = std::move(levels);
  playable_.assign(levels_->size(), true);
  files_.assign(levels_->size(), std::string());
  // Positions out of range are ignored: with three levels, {1, 7} refuses only level 1.
  for (int r : refused)
    if (r >= 0 && r < static_cast<int>(playable_.size())) playable_[static_cast<size_t>(r)] = false;
}

bool LevelLibrary::playable(int position) const {
  return position >= 0 && position < static_cast<int>(playable_.size()) && playable_[static_cast<size_t>(position)];
}

// An empty library also gives 0, so playedLevel checks the bounds before indexing.
int LevelLibrary::playableOr0(int requested) const {
  if (playable(requested)) return requested;
  if (requested >= 0 && requested < static_cast<int>(files_.size()))
    engine::logWarning("level ", requested, " (", files_[static_cast<size_t>(requested)],
                       ") was refused when loading; the match starts on level 0");
  else
    engine::logWarning("level ", requested, " does not exist; the match starts on level 0");
  return 0;
}

}  // namespace velmora
