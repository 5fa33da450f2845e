#include "freemode/FreeProgress.h"

#include "freemode/FreeKeys.h"
#include "platform/SettingsStore.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// Only a live, registered store counts: a search of the scenes could adopt one mid-teardown.
DataController* liveStore() { return DataController::_instance.registeredObject(); }
}  // namespace

int FreeProgress::coins(int fallback) {
  if (!prefs().HasKey(FreeKeys::coins)) return fallback;
  if (DataController* dc = liveStore()) return dc->coins();
  return prefs().GetInt(FreeKeys::coins, fallback);
}

bool FreeProgress::hasCoins() { return prefs().HasKey(FreeKeys::coins); }

void FreeProgress::setCoins(int value) {
  if (DataController* dc = liveStore()) {
    // The store adds to its cached balance and writes the sum through: the cache and the key end
    // on the same value, and its coin notification tells its listeners.
    dc->AddCoins(value - dc->coins());
    return;
  }
  prefs().SetInt(FreeKeys::coins, value);
}

void FreeProgress::setLevelsCompleted(int value) {
  if (DataController* dc = liveStore()) {
    dc->setLevelsCompleted(value);
    return;
  }
  prefs().SetInt(FreeKeys::levelsCompleted, value);
}

}  // namespace velmora::freemode
