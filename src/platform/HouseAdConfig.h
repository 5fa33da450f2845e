#pragma once
#include <array>
#include <string>

#include "platform/AdNetwork.h"

namespace platform {

/// Settings of the house advert network, read from `ads/house.json` in the asset folder.
struct HouseAdConfig {
  /// Seconds from a load request to its answer.
  double loadDelaySeconds = 0.6;
  /// Whether loads get an advert, by AdKind.
  std::array<bool, 4> fill{true, true, true, true};
  /// Creative sprite id (an SVG under `art/`) drawn for each AdKind.
  std::array<std::string, 4> creatives{"ads/banner", "ads/interstitial", "ads/rewarded", "ads/interstitial"};

  /// Whether loads of kind get an advert.
  bool fills(AdKind kind) const { return fill[static_cast<int>(kind)]; }
  /// The creative sprite id of kind.
  const std::string& creative(AdKind kind) const { return creatives[static_cast<int>(kind)]; }

  /// Reads path; a missing file or a bad field is logged (naming file and field) and keeps its default.
  static HouseAdConfig load(const std::string& path);
};

}  // namespace platform
