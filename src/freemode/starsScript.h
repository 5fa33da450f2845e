#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// The star rating of the finished look, worked out each time the stars are shown.
class starsScript : public engine::Behaviour<starsScript> {
 public:
  /// Position 0 the full star, position 1 the empty one.
  std::vector<std::string> starsSprite{"ui/star_full", "ui/star_empty"};
  std::vector<engine::Weak<engine::Image>> stars;
  /// Where the reasons of the stars are written (may be unset).
  engine::Weak<engine::Text> reasons;
  /// Full stars the look earns from the worn-item keys (1 to 3).
  static int rate();
  /// One line per star: what earned it, or what the look still needs for it.
  static std::string explain();
  void OnEnable() override;
};

}  // namespace velmora::freemode
