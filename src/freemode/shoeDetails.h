#pragma once
#include <string>

namespace velmora::freemode {

/// One accessory button of a chapter, and the lock keys of its chapter.
struct shoeDetails {
  std::string shoe;
  bool isLocked = false;
  /// The wear operation the button runs once free, and the accessory's number (1-based).
  std::string action;
  int id = 0;

  /// Whether the lock key of item `index` of chapter `chpNbr` exists.
  static bool shoeLocked(int index, const std::string& chpNbr);
  static void setShoeLocked(int index, int lockedOrNot, const std::string& chpNbr);
  /// The lock value (0 when absent; a value other than 0 or 1 reads as locked, 1).
  static int getShoeLocked(int index, const std::string& chpNbr);
};

/// The adverts watched towards the chapters' locked accessories.
struct shoeAdRewards {
  static int getShoeReward(int index, const std::string& chpNbr);
  static void setShoeReward(int index, int count, const std::string& chpNbr);
};

}  // namespace velmora::freemode
