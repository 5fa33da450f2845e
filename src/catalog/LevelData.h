#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/ItemRecord.h"

// The data a versus match is played on: the level asset, its item lists, the opponent's pools
// and the enumerations the match code shares. Records are plain data with public fields; sprites
// are sprite ids (a path under assets/art without its extension, see docs/content.md). None of
// these records holds a scene-object reference.

namespace velmora {

/// The opponent's picture pools of one level, one list of item sprite ids per category.
struct AiItemsAssign {
  std::vector<std::string> dress;
  std::vector<std::string> top;
  std::vector<std::string> bottom;
  std::vector<std::string> shoes;
  std::vector<std::string> purse;
  std::vector<std::string> lipstick;
  std::vector<std::string> eyebrows;
  std::vector<std::string> eyeshadow;
  std::vector<std::string> nosepins;
  std::vector<std::string> necklace;
  std::vector<std::string> lens;
  std::vector<std::string> hair;
  std::vector<std::string> blush;
  std::vector<std::string> earrings;
  std::vector<std::string> eyelashes;
  std::vector<std::string> hats;
  std::vector<std::string> bracelets;
  std::vector<std::string> headAccessories;
  std::vector<std::string> scarves;
};

/// One level asset: theme, background, the item lists of every category and the opponent's pools.
struct LevelsSO {
  /// The opponent's outfit plans.
  enum class AIState : int32_t {
    onlyFullDress,
    onlyFullDress2_Shoes_Bags,
    onlyTop_Bottom,
    onlyTop_Bottom2_Shoes_Bags,
    fullDressWith2Makeup,
    fullDressWith2Makeup_Shoes_Bags,
    fullDressWith4Makeup,
    fullDressWith4Makeup_Shoes_Bags,
    fullDressWith6Makeup,
    fullDressWith6Makeup_Shoes_Bags,
  };

  int32_t LevelNumber = 0;
  int32_t levelCoinsReward = 0;
  int32_t levelDiamondReward = 0;
  std::string objectiveText;
  std::string levelBackground;
  Categories categoriesToLock;
  std::vector<ItemRecord> fullDress;
  std::vector<ItemRecord> tops;
  std::vector<ItemRecord> bottoms;
  std::vector<ItemRecord> shoes;
  std::vector<ItemRecord> purse;
  std::vector<ItemRecord> bracelets;
  std::vector<ItemRecord> headAccessories;
  std::vector<ItemRecord> scarves;
  std::vector<ItemRecord> lipStick;
  std::vector<ItemRecord> blush;
  std::vector<ItemRecord> earrings;
  std::vector<ItemRecord> eyebrows;
  std::vector<ItemRecord> eyelashes;
  std::vector<ItemRecord> eyeShadow;
  std::vector<ItemRecord> hair;
  std::vector<ItemRecord> neckLace;
  std::vector<ItemRecord> nosePins;
  std::vector<ItemRecord> lens;
  AiItemsAssign AiItemsassign;
};

/// Class-wide status of the match.
enum class GameStatus : int32_t { MENU, PAUSED, INGAME, STARTING, GAMEOVER, CINEMATICS };

/// The wardrobe category shown by the wardrobe panel; the panel class aliases it as its own.
enum class PlayerState : int32_t {
  Top,
  Bottom,
  Dress,
  Shoes,
  Purse,
  Accessories,
  Necklace,
  Lipstick,
  Foundation,
  Eyeliner,
  EyeShadow,
  EyeBrows,
  Lens,
  Hair,
  Blush,
  Earrings,
  NosePins,
  Eyelashes,
};

/// Which half of the wardrobe is open; the panel class aliases it as its own.
enum class GameState : int32_t { DressUp, MakeUp };

/// Scenes loaded by name.
enum class Scenes : int32_t { Splash, MainMenu, Game1 };

/// Names of the four base models of the model choice.
enum class Model : int32_t { Model1, Model2, Model3, Model4 };

/// Theme vocabulary, in level order.
enum class Themes : int32_t {
  Beach,
  Indian_Glam,
  Cruise_Dinner,
  Western_Wedding,
  Night_Glam,
  City_Tour,
  Birthday_Bash,
  Coachella_Music_Festival,
  Summer_Picnic,
  Indian_Wedding,
};

/// Avatar vocabulary.
enum class CharacterAvatar : int32_t { Avatar1, Avatar2, Avatar3, Avatar4 };

/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(LevelsSO::AIState value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(GameStatus value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(PlayerState value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(GameState value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(Scenes value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(Model value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(Themes value);
/// The authored name of an enumeration value, or "" for a value outside the enumeration.
std::string_view enumName(CharacterAvatar value);

/// Looks an enumeration value up by its authored name (exact spelling); none when unknown.
template <class E>
std::optional<E> enumFromName(std::string_view name);

/// Number of values of an enumeration above (they run from 0 without gaps).
template <class E>
constexpr int32_t enumCount();

template <> constexpr int32_t enumCount<LevelsSO::AIState>() { return 10; }
template <> constexpr int32_t enumCount<GameStatus>() { return 6; }
template <> constexpr int32_t enumCount<PlayerState>() { return 18; }
template <> constexpr int32_t enumCount<GameState>() { return 2; }
template <> constexpr int32_t enumCount<Scenes>() { return 3; }
template <> constexpr int32_t enumCount<Model>() { return 4; }
template <> constexpr int32_t enumCount<Themes>() { return 10; }
template <> constexpr int32_t enumCount<CharacterAvatar>() { return 4; }

template <class E>
std::optional<E> enumFromName(std::string_view name) {
  for (int32_t i = 0; i < enumCount<E>(); ++i) {
    if (enumName(static_cast<E>(i)) == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

/// The theme's form in file names and sprite ids ("beach", "indianGlam", ...), or "" when out of range.
std::string_view themeFileName(Themes theme);

}  // namespace velmora
