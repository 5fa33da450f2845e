#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/LevelData.h"

namespace velmora {

/// The level assets of the run, read once from the level folder and shared by every match. A
/// level file the loader refuses keeps its slot (positions are identities: the chosen level and
/// the ownership keys count on them); its slot holds an empty level that is never played.
class LevelLibrary {
 public:
  /// The run's library, read from the asset folder on first use.
  static LevelLibrary& get();
  /// Reads one more level file of the run's library, so a screen that waits anyway (the splash)
  /// can spread the reading over its frames; true once every file is read. `get` reads whatever
  /// is left.
  static bool warmUp();
  /// Reads every level file of a folder into slots by file-name order; replaces what was held.
  void loadFolder(const std::string& dir);
  /// Holds the given levels (tests); every slot is playable unless listed in `refused`.
  void assign(std::vector<LevelsSO> levels, std::vector<int> refused = {});

  /// The shared level array of the run (the registry's `levels`): every slot, in level order.
  using Levels = std::shared_ptr<std::vector<LevelsSO>>;
  const Levels& shared() const { return levels_; }
  /// Every slot, in level order; the records are the shared, live ones.
  std::vector<LevelsSO>& levels() { return *levels_; }
  /// Whether the slot holds a level the loader accepted.
  bool playable(int position) const;
  /// The level a match asked to start on `requested` plays: itself when playable, else level 0
  /// (logged, naming the refused or missing level).
  int playableOr0(int requested) const;
  /// Logs every item or pool picture of a level whose sprite file is missing, and takes such
  /// pictures out of the opponent's pools (item records keep their places: positions are
  /// identities). The names of the missing sprites are remembered (spriteMissing).
  void checkSprites(LevelsSO& level, const std::string& source);
  /// Whether a level's picture was found missing by checkSprites.
  bool spriteMissing(const std::string& id) const { return missing_.count(id) != 0; }

  /// The file each slot was read from ("" for assigned levels).
  const std::vector<std::string>& files() const { return files_; }

 private:
  static LevelLibrary& unread();
  void begin(const std::string& dir);
  void readNext();

  Levels levels_ = std::make_shared<std::vector<LevelsSO>>();
  std::vector<std::string> toRead_;
  std::vector<std::string> listErrors_;
  size_t nextFile_ = 0;
  bool started_ = false;
  bool complete_ = false;
  std::vector<bool> playable_;
  std::vector<std::string> files_;
  std::set<std::string> missing_;
};

}  // namespace velmora
