#include "freemode/LockKeyMigration.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Log.h"
#include "freemode/LevelsModel.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {

// A level whose file is missing now still had its keys written once: assume a list long enough
// that any item number could have been its own, so its keys are never read as another's alone.
constexpr int kUnknownItems = 1000;

struct OldLevel {
  std::string suffix;     // "1" ... "12"
  std::string levelNbr;   // "01" ... "12"
  int items = kUnknownItems;
};

// A decimal item number as the store wrote it: no sign, no leading zero.
bool isItemNumber(const std::string& digits, int& out) {
  if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return false;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  out = std::stoi(digits);
  return true;
}

// How many (item, level) pairs the text after the prefix could have meant.
int readings(const std::string& tail, const std::vector<OldLevel>& olds) {
  int found = 0;
  for (const OldLevel& o : olds) {
    if (tail.size() <= o.suffix.size() || tail.compare(tail.size() - o.suffix.size(), o.suffix.size(), o.suffix) != 0)
      continue;
    int item = 0;
    if (isItemNumber(tail.substr(0, tail.size() - o.suffix.size()), item) && item < o.items) ++found;
  }
  return found;
}

}  // namespace

bool LockKeyMigration::isLevelSuffix(const std::string& s) {
  return s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s != "00";
}

void LockKeyMigration::run(const std::vector<Level>& levels) {
  platform::SettingsStore& store = prefs();
  if (store.HasKey(doneKey)) return;
  std::vector<OldLevel> olds;
  for (int i = 1; i <= oldSuffixCount; ++i) {
    OldLevel o{std::to_string(i), (i < 10 ? "0" : "") + std::to_string(i)};
    for (const Level& l : levels)
      if (l.levelNbr == o.levelNbr) o.items = l.items;
    olds.push_back(o);
  }
  // Everything is read before anything is written: an old key ("dressLocked111", item 11 of
  // level 1) can be spelled like a new one (item 1 of level 11).
  std::map<std::string, int> locks, rewards;
  std::vector<std::string> oldKeys;
  std::set<std::string> shared;
  for (const OldLevel& o : olds) {
    const int last = std::min(o.items, kUnknownItems);
    for (int n = 0; n < last; ++n) {
      const std::string tail = std::to_string(n) + o.suffix;
      const std::string lockKey = std::string(LevelsModel::DRESS_LOCKED) + tail;
      const std::string rewardKey = std::string(LevelsModel::DRESS_REWARD) + tail;
      const bool isShared = readings(tail, olds) > 1;
      const std::string newTail = std::to_string(n) + o.levelNbr;
      if (store.HasKey(lockKey)) {
        // A shared key may hold what the player unlocked for either item: both stay free.
        const int v = isShared ? 0 : (store.GetInt(lockKey, 0) == 0 ? 0 : 1);
        const std::string k = std::string(LevelsModel::DRESS_LOCKED) + newTail;
        locks[k] = locks.count(k) ? std::min(locks[k], v) : v;
        oldKeys.push_back(lockKey);
        if (isShared) shared.insert(lockKey);
      }
      if (store.HasKey(rewardKey)) {
        const int v = std::max(0, store.GetInt(rewardKey, 0));
        const std::string k = std::string(LevelsModel::DRESS_REWARD) + newTail;
        rewards[k] = std::max(rewards.count(k) ? rewards[k] : 0, v);
        oldKeys.push_back(rewardKey);
      }
    }
  }
  // A shared key is read once for each level it could belong to; it goes once.
  std::sort(oldKeys.begin(), oldKeys.end());
  oldKeys.erase(std::unique(oldKeys.begin(), oldKeys.end()), oldKeys.end());
  for (const std::string& k : oldKeys) store.DeleteKey(k);
  for (const auto& [k, v] : locks) store.SetInt(k, v);
  for (const auto& [k, v] : rewards) store.SetInt(k, v);
  store.SetInt(doneKey, 1);
  store.Flush();
  if (!oldKeys.empty())
    engine::logInfo("free mode: carried " + std::to_string(oldKeys.size()) + " lock keys to two-digit level numbers (" +
                    std::to_string(shared.size()) + " shared by two levels, left free for both)");
}

}  // namespace velmora::freemode
