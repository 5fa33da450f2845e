// Value names of the match's enumerations, for the console and click actions.
#include "catalog/LevelData.h"
#include "engine/Inspector.h"

namespace {
using AIState = velmora::LevelsSO::AIState;
using GameStatus = velmora::GameStatus;
}  // namespace

// Values run in pairs, the odd one adding shoes and bags to the even one before it: 6 is
// fullDressWith4Makeup, 7 fullDressWith4Makeup_Shoes_Bags.
ENGINE_ENUM(AIState, {{0, "onlyFullDress"},
                      {1, "onlyFullDress2_Shoes_Bags"},
                      {2, "onlyTop_Bottom"},
                      {3, "onlyTop_Bottom2_Shoes_Bags"},
                      {4, "fullDressWith2Makeup"},
                      {5, "fullDressWith2Makeup_Shoes_Bags"},
                      {6, "fullDressWith4Makeup"},
                      {7, "fullDressWith4Makeup_Shoes_Bags"},
                      {8, "fullDressWith6Makeup"},
                      {9, "fullDressWith6Makeup_Shoes_Bags"}});
// The numbers are literals, so renumbering the enumeration means changing them here too.
ENGINE_ENUM(GameStatus, {{0, "MENU"}, {1, "PAUSED"}, {2, "INGAME"}, {3, "STARTING"}, {4, "GAMEOVER"}, {5, "CINEMATICS"}});
