#pragma once
#include <string>
#include <vector>

#include "engine/Value.h"

namespace velmora::freemode {

/// What kind of clothing an item button puts on.
enum class dressType { full = 0, top = 1, bottom = 2 };
/// Which of the three sprite slots (lengths) a piece of clothing fills.
enum class dressSpriteType { top = 0, mid = 1, bottom = 2 };

/// One item button of a free-mode level, and the lock keys of its level.
struct dressDetails {
  dressType _DressType = dressType::full;
  dressSpriteType _DressSpriteType = dressSpriteType::top;
  std::string dress;
  bool isLocked = false;
  /// The wear operation the button runs once free, and its arguments.
  std::string action;
  std::vector<engine::Value> args;

  /// Whether the lock key of item `index` of level `levelNbr` exists.
  static bool dressLocked(int index, const std::string& levelNbr);
  static void setDressLocked(int index, int lockedOrNot, const std::string& levelNbr);
  /// The lock value (0 when absent; a value other than 0 or 1 reads as locked, 1).
  static int getDressLocked(int index, const std::string& levelNbr);
};

/// The adverts watched towards the two-advert items of the free-mode levels.
struct AdRewards {
  static bool dressReward(int index, const std::string& levelNbr);
  static void setDressReward(int index, int count, const std::string& levelNbr);
  /// Adverts watched (0 when absent).
  static int getDressReward(int index, const std::string& levelNbr);
};

}  // namespace velmora::freemode
