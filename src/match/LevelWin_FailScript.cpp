#include "match/LevelWin_FailScript.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void LevelWin_FailScript::Awake() { instance = this; }

LevelWin_FailScript::Points LevelWin_FailScript::storedPoints() {
  Points points{};
  for (size_t i = 0; i < kPointsKeys.size(); ++i) points[i] = prefs().GetInt(std::string(kPointsKeys[i]), 0);
  return points;
}

int32_t LevelWin_FailScript::sumOf(std::span<const int32_t> points) {
  // A plain sum: no weights, no caps. A stored value is whatever a handler wrote, so the sum is
  // taken in 64 bits and clamped rather than left to overflow.
  int64_t sum = 0;
  for (int32_t p : points) sum += p;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t LevelWin_FailScript::storedScore() { return sumOf(storedPoints()); }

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
