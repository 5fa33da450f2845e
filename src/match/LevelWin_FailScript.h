#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Component.h"
#include "engine/Instance.h"

namespace velmora {

/// The player's score for the submitted look: the sum of the eighteen points keys, each holding
/// the points of the item last put on in its category during the match.
class LevelWin_FailScript : public engine::Behaviour<LevelWin_FailScript> {
 public:
  static inline engine::ClassInstance<LevelWin_FailScript> instance;

  /// The points keys, in the order the score reads them.
  static constexpr std::array<std::string_view, 18> kPointsKeys{
      "DressPoints",   "TopPoints",      "BottomPoints", "ShoesPoints",     "PursePoints",     "ScarvesPoints",
      "HeadaccessoryPoints", "BlushPoints", "LipstickPoints", "EarringsPoints", "EyeshadowPoints", "LensPoints",
      "EyebrowsPoints", "EyelashesPoints", "NosepinsPoints", "NecklacePoints", "HairPoints",    "BraceletPoints"};

  /// The last computed score.
  int32_t totalScore = 0;

  /// Points by key, in the order the score reads them.
  using Points = std::array<int32_t, kPointsKeys.size()>;

  /// The eighteen keys' values (absent counts 0).
  static Points storedPoints();
  /// A plain sum of points, taken in 64 bits and clamped to the 32-bit range: the one overflow
  /// rule of every score.
  static int32_t sumOf(std::span<const int32_t> points);
  /// The sum of the eighteen keys (absent counts 0), clamped to the 32-bit range.
  static int32_t storedScore();
  /// Sums the eighteen keys into totalScore.
  void CalculatePlayerScore();
  /// Writes 0 under every points key.
  void ClearScoreKeys();

  void Awake() override;
};

}  // namespace velmora
