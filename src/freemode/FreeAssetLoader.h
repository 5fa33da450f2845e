#pragma once
#include <set>
#include <string>
#include <vector>

namespace velmora::freemode {

class LevelsModel;
class ChaptersModel;

/// Reads the free mode's authored level and chapter files strictly: every fault is reported as
/// "<file>: <field>: <reason>" and a file with any fault is refused.
class FreeAssetLoader {
 public:
  /// The folder of the free mode's assets (under the asset root).
  static std::string folder();
  /// Reads one level file into a level asset; false (with every fault in errors) when refused.
  static bool loadLevel(const std::string& path, LevelsModel& out, std::vector<std::string>& errors);
  /// As above, and refuses a level whose `levelNbr` is already in `taken` (adding it when loaded).
  static bool loadLevel(const std::string& path, LevelsModel& out, std::vector<std::string>& errors,
                        std::set<std::string>& taken);
  /// Reads one chapter file into a chapter asset; false when refused.
  static bool loadChapter(const std::string& path, ChaptersModel& out, std::vector<std::string>& errors);
  /// The files of a subfolder ("levels", "chapters") in name order.
  static std::vector<std::string> files(const std::string& subfolder);
};

}  // namespace velmora::freemode
