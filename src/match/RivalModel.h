#pragma once
#include <string>

namespace velmora {

/// Which model the match's rival stylist is drawn with: her own set, by her name.
struct RivalModel {
  /// The model set of the rival chosen for this match (the stored choice; for a name the rig does
  /// not know, the first rival's), never the player's model.
  static std::string currentSet();
};

}  // namespace velmora
