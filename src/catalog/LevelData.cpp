/*
 * Turns enumeration values into their authored names through constexpr tables indexed by the value
 * itself. The enumName overloads and themeFileName all go through nameIn, and enumFromName in the
 * header finds a value by comparing against what enumName returns. Row order therefore has to
 * follow the enumerators, and a changed spelling changes both directions at once. Apart from that,
 * poolByName finds an opponent pool through the kPoolFields table that the field visitors also
 * walk.
 */
#include "catalog/LevelData.h"

#include <array>

#include "catalog/LevelFields.h"

namespace velmora {

namespace {

// Looks a name up in a table indexed by the enumeration value; out-of-range values (an int cast
// into the enumeration) have no name rather than reading past the table.
template <class E, size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, E value) {
  // Widening to a signed type lets -1 be caught as negative instead of turning into a huge index.
  // With the two names of kGameStateNames, 0 and 1 pass and 2 gives the empty view.
  const auto i = static_cast<int64_t>(value);
  if (i < 0 || i >= static_cast<int64_t>(N)) return {};
  return names[static_cast<size_t>(i)];
}

constexpr std::array<std::string_view, 10> kAIStateNames{
    "onlyFullDress",
    "onlyFullDress2_Shoes_Bags",
    "onlyTop_Bottom",
    "onlyTop_Bottom2_Shoes_Bags",
    "fullDressWith2Makeup",
    "fullDressWith2Makeup_Shoes_Bags",
    "fullDressWith4Makeup",
    "fullDressWith4Makeup_Shoes_Bags",
    "fullDressWith6Makeup",
    "fullDressWith6Makeup_Shoes_Bags",
};
constexpr std::array<std::string_view, 6> kGameStatusNames{"MENU",     "PAUSED",   "INGAME",
                                                           "STARTING", "GAMEOVER", "CINEMATICS"};
constexpr std::array<std::string_view, 18> kPlayerStateNames{
    "Top",      "Bottom",   "Dress",     "Shoes", "Purse", "Accessories", "Necklace", "Lipstick", "Foundation",
    "Eyeliner", "EyeShadow", "EyeBrows", "Lens",  "Hair",  "Blush",       "Earrings", "NosePins", "Eyelashes"};
constexpr std::array<std::string_view, 2> kGameStateNames{"DressUp", "MakeUp"};
constexpr std::array<std::string_view, 3> kScenesNames{"Splash", "MainMenu", "Game1"};
constexpr std::array<std::string_view, 4> kModelNames{"Model1", "Model2", "Model3", "Model4"};
constexpr std::array<std::string_view, 10> kThemesNames{
    "Beach",         "Indian_Glam",   "Cruise_Dinner",           "Western_Wedding", "Night_Glam",
    "City_Tour",     "Birthday_Bash", "Coachella_Music_Festival", "Summer_Picnic",  "Indian_Wedding"};
// Indexed by Themes just like kThemesNames, so a new or moved theme needs the same change in both.
// The spellings can't be derived from each other: value 7 is "Coachella_Music_Festival" there and
// "musicFestival" here.
constexpr std::array<std::string_view, 10> kThemeFileNames{
    "beach",    "indianGlam",   "cruiseDinner",  "westernWedding", "nightGlam",
    "cityTour", "birthdayBash", "musicFestival", "summerPicnic",   "indianWedding"};
constexpr std::array<std::string_view, 4> kCharacterAvatarNames{"Avatar1", "Avatar2", "Avatar3", "Avatar4"};

// These tie each table's declared size to enumCount, the loop bound of enumFromName. Only sizes
// are compared: swapped rows still compile, and so does a list shorter than its declared size,
// which leaves empty names at the end.
static_assert(kAIStateNames.size() == enumCount<LevelsSO::AIState>());
static_assert(kGameStatusNames.size() == enumCount<GameStatus>());
static_assert(kPlayerStateNames.size() == enumCount<PlayerState>());
static_assert(kGameStateNames.size() == enumCount<GameState>());
static_assert(kScenesNames.size() == enumCount<Scenes>());
static_assert(kModelNames.size() == enumCount<Model>());
static_assert(kThemesNames.size() == enumCount<Themes>());
static_assert(kCharacterAvatarNames.size() == enumCount<CharacterAvatar>());

}  // namespace

std::string_view enumName(LevelsSO::AIState value) { return nameIn(kAIStateNames, value); }
std::string_view enumName(GameStatus value) { return nameIn(kGameStatusNames, value); }
std::string_view enumName(PlayerState value) { return nameIn(kPlayerStateNames, value); }
std::string_view enumName(GameState value) { return nameIn(kGameStateNames, value); }
std::string_view enumName(Scenes value) { return nameIn(kScenesNames, value); }
std::string_view enumName(Model value) { return nameIn(kModelNames, value); }
std::string_view enumName(Themes value) { return nameIn(kThemesNames, value); }
std::string_view enumName(CharacterAvatar value) { return nameIn(kCharacterAvatarNames, value); }

std::string_view themeFileName(Themes theme) { return nameIn(kThemeFileNames, theme); }

// The result points into the caller's pools, so it lasts only as long as that object. Names must
// match exactly, including case.
std::vector<std::string>* poolByName(AiItemsAssign& pools, std::string_view name) {
  for (const PoolField& p : kPoolFields)
    if (p.name == name) return &(pools.*(p.list));
  return nullptr;
}

}  // namespace velmora
