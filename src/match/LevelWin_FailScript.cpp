#include "match/LevelWin_FailScript.h"

#include <string>

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void LevelWin_FailScript::Awake() { instance = this; }

int32_t LevelWin_FailScript::storedScore() {
  // A plain sum: no weights, no caps. A stored value is whatever a handler wrote, so the sum is
  // taken in 64 bits and clamped rather than left to overflow.
  int64_t sum = 0;
  for (std::string_view key : kPointsKeys) sum += prefs().GetInt(std::string(key), 0);
  if (sum > INT32_MAX) sum = INT32_MAX;
  if (sum < INT32_MIN) sum = INT32_MIN;
  return static_cast<int32_t>(sum);
}

void LevelWin_FailScript::CalculatePlayerScore() { totalScore = storedScore(); }

void LevelWin_FailScript::ClearScoreKeys() {
  for (std::string_view key : kPointsKeys) prefs().SetInt(std::string(key), 0);
}

}  // namespace velmora

using velmora::LevelWin_FailScript;

ENGINE_INSPECT(LevelWin_FailScript) {
  cls.field("totalScore", &LevelWin_FailScript::totalScore)
      .op("CalculatePlayerScore", &LevelWin_FailScript::CalculatePlayerScore)
      .op("ClearScoreKeys", &LevelWin_FailScript::ClearScoreKeys);
}
