#pragma once

namespace velmora::freemode {

/// The settings keys of the free mode, as stored.
struct FreeKeys {
  static constexpr const char* selectedChapters = "selectedChapters";
  static constexpr const char* chapters = "chapters";
  static constexpr const char* subChaptersHoliday = "subChaptersHoliday";
  static constexpr const char* selectedlevel = "selectedlevel";
  static constexpr const char* selectedHolidaylevel = "selectedHolidaylevel";
  static constexpr const char* ChapterMode = "ChapterMode";
  static constexpr const char* subChapters = "subChapters";
  static constexpr const char* freeLevels = "freeLevels";
  static constexpr const char* coins = "coins";
  static constexpr const char* levelsCompleted = "levelsCompleted";
  static constexpr const char* levelsHolidayCompleted = "levelsHolidayCompleted";
};

/// The worn-item keys of the free-mode model, in their fixed order (0 means nothing worn).
inline constexpr const char* kWornItemKeys[] = {"dresses", "defaultShirt", "defaultPant", "shoes",     "foundation",
                                                "blush",   "contour",      "lipstick",    "eyeShadow", "eyeLiners",
                                                "eyeLashes", "lens",       "eyeBrows",    "hairs",     "earrings",
                                                "necklaces", "nosepin",    "bags"};

}  // namespace velmora::freemode
