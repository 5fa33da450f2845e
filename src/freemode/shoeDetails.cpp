/*
 * Stores lock flags and reward counts as integers in the preferences, under keys built from a
 * prefix, an item index and a chapter.
 */
#include "freemode/shoeDetails.h"

#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// Prefix "shoeLocked", index 3 and chapter "2" give "shoeLocked32"; another layout would orphan
// values already saved.
std::string key(const char* prefix, int index, const std::string& suffix) {
  return prefix + std::to_string(index) + suffix;
}
}  // namespace

// Tests presence only, so a stored 0 also returns true.
bool shoeDetails::shoeLocked(int index, const std::string& chpNbr) {
  return prefs().HasKey(key("shoeLocked", index, chpNbr));
}
void shoeDetails::setShoeLocked(int index, int lockedOrNot, const std::string& chpNbr) {
  prefs().SetInt(key("shoeLocked", index, chpNbr), lockedOrNot);
}
int shoeDetails::getShoeLocked(int index, const std::string& chpNbr) {
  return prefs().GetInt(key("shoeLocked", index, chpNbr), 0) == 0 ? 0 : 1;
}
int shoeAdRewards::getShoeReward(int index, const std::string& chpNbr) {
  return prefs().GetInt(key("shoeReward", index, chpNbr), 0);
}
void shoeAdRewards::setShoeReward(int index, int count, const std::string& chpNbr) {
  prefs().SetInt(key("shoeReward", index, chpNbr), count);
}

}  // namespace velmora::freemode
