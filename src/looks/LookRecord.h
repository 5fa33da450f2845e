#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One item a look wears: the wardrobe category's name (as CategoryTraits names it: "top",
/// "eyeShadow") and the item's position in that level's list.
struct LookItem {
  std::string category;
  int position = -1;
  bool operator==(const LookItem&) const = default;
};

/// A submitted look, as the lookbook keeps it and the look picture draws it.
struct LookRecord {
  int64_t id = 0;              ///< store row id (0 until stored)
  int levelIndex = 0;          ///< level position (the chosen level)
  std::string levelName;       ///< the level's shown name at submit
  std::string date;            ///< local date and time at submit, "YYYY-MM-DD HH:MM"
  int model = 0;               ///< modelCharacter
  std::string playerName;      ///< the profile's name at submit
  std::vector<LookItem> items; ///< one per category worn
  int playerScore = 0, opponentScore = 0;
  bool won = false;            ///< a tie is a win
  bool operator==(const LookRecord&) const = default;
};

/// The look the player has on at this moment of the running match (empty outside a match): the
/// chosen level, the profile's model and name, the item worn in each category, the score the
/// points keys sum to and the opponent's fixed score, dated by the device's local clock.
std::optional<LookRecord> currentLook();

/// The item sprites of one wardrobe category's list in a level, by position ("items/top/03").
std::vector<std::string> levelItemSprites(int levelIndex, const std::string& category);

}  // namespace velmora
