#pragma once
#include <string>
#include <vector>

namespace velmora::freemode {

/// Carries the lock and advert keys of the free-mode levels from the first suffixes ("1" ... "12",
/// which could run into the item number before them) to the two-digit ones ("01" ... "12").
class LockKeyMigration {
 public:
  /// One shipped level: its two-digit suffix and how many item buttons it makes.
  struct Level {
    std::string levelNbr;
    int items = 0;
  };
  /// The settings key that records that the keys were carried over.
  static constexpr const char* doneKey = "dressKeysTwoDigit";
  /// The suffixes the levels were shipped with before the two-digit ones: "1" up to this.
  static constexpr int oldSuffixCount = 12;

  /// Whether a level suffix has the shipped form: exactly two decimal digits, "01" to "99".
  static bool isLevelSuffix(const std::string& levelNbr);
  /// Rewrites the stored keys once (later calls do nothing). A key that could belong to two levels
  /// leaves both its items free and both their advert counts at its value.
  static void run(const std::vector<Level>& levels);
};

}  // namespace velmora::freemode
