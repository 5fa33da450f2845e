/*
 * Keeps item locks and advert counts in the preferences, one key per item and level. The functions
 * hold no state of their own and share one key builder.
 */
#include "freemode/dressDetails.h"

#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// Index 4 of level "2" gives "dressLocked42"; changing this form would cut the game off from
// values already saved.
std::string key(const char* prefix, int index, const std::string& suffix) {
  return prefix + std::to_string(index) + suffix;
}
}  // namespace

// Tells whether a lock value was ever stored, not whether the item is locked: a stored 0 also
// gives true.
bool dressDetails::dressLocked(int index, const std::string& levelNbr) {
  return prefs().HasKey(key("dressLocked", index, levelNbr));
}
void dressDetails::setDressLocked(int index, int lockedOrNot, const std::string& levelNbr) {
  prefs().SetInt(key("dressLocked", index, levelNbr), lockedOrNot);
}
int dressDetails::getDressLocked(int index, const std::string& levelNbr) {
  // Only 0 frees an item: a stored value that is neither 0 nor 1 (a damaged store) stays locked.
  return prefs().GetInt(key("dressLocked", index, levelNbr), 0) == 0 ? 0 : 1;
}

bool AdRewards::dressReward(int index, const std::string& levelNbr) {
  return prefs().HasKey(key("dressReward", index, levelNbr));
}
// Replaces the stored count and doesn't add to it, so callers pass the new total.
void AdRewards::setDressReward(int index, int count, const std::string& levelNbr) {
  prefs().SetInt(key("dressReward", index, levelNbr), count);
}
int AdRewards::getDressReward(int index, const std::string& levelNbr) {
  return prefs().GetInt(key("dressReward", index, levelNbr), 0);
}

}  // namespace velmora::freemode
