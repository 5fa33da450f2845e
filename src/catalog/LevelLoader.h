#pragma once
#include <optional>
#include <string>
#include <vector>

#include "catalog/LevelData.h"

namespace velmora {

/// Reads level assets from JSON, refusing any level with a fault and naming file, field and reason.
class LevelLoader {
 public:
  /// Parses one level from JSON text; `source` names it in messages. None when any fault was found.
  static std::optional<LevelsSO> parse(const std::string& text, const std::string& source,
                                       std::vector<std::string>& errors);

  /// Reads one level file. None when it cannot be read or has any fault; messages go to `errors`.
  static std::optional<LevelsSO> loadFile(const std::string& path, std::vector<std::string>& errors);

  /// The level files of a folder (every "*.json"), sorted by file name; a missing folder is a fault.
  static std::vector<std::string> levelFiles(const std::string& dir, std::vector<std::string>& errors);

  /// Reads every level file of a folder in file-name order. Refused levels are left out (their
  /// faults are in `errors`); `files`, when given, receives the file of each level returned.
  static std::vector<LevelsSO> loadDirectory(const std::string& dir, std::vector<std::string>& errors,
                                             std::vector<std::string>* files = nullptr);

  /// Content rules a well-formed level must also meet for a match to be played on it: every pool
  /// the opponent's plans draw from holds a picture, and no item list names one item twice.
  static void checkContent(const LevelsSO& level, const std::string& source, std::vector<std::string>& faults);
};

}  // namespace velmora
