/*
 * Reads and writes the two volumes directly in the preferences, with no cached value to keep in
 * step. Awake claims the run-wide instance, and Start then fills in missing keys.
 */
#include "freemode/dataController.h"

#include "engine/Inspector.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

// A failed claim marks this object as a copy; Start relies on the mark being set first.
void dataController::Awake() { copy_ = !instance.claim(this); }

void dataController::Start() {
  if (copy_) return;
  // Only a missing key is filled, so a stored 0, meaning silence, survives a restart.
  if (!prefs().HasKey(MUSIC)) prefs().SetFloat(MUSIC, 1.0f);
  if (!prefs().HasKey(SOUND)) prefs().SetFloat(SOUND, 1.0f);
}

float dataController::getMusicValue() { return prefs().GetFloat(MUSIC, 1.0f); }
float dataController::getSfxValue() { return prefs().GetFloat(SOUND, 1.0f); }
void dataController::setMusicValue(float value) { prefs().SetFloat(MUSIC, value); }
void dataController::setSfxValue(float value) { prefs().SetFloat(SOUND, value); }

}  // namespace velmora::freemode

using velmora::freemode::dataController;
ENGINE_INSPECT(dataController) {
  cls.property("music", [](dataController& d) { return d.getMusicValue(); })
      .property("sfx", [](dataController& d) { return d.getSfxValue(); })
      .op("getMusicValue", &dataController::getMusicValue)
      .op("getSfxValue", &dataController::getSfxValue)
      .op("setMusicValue", &dataController::setMusicValue)
      .op("setSfxValue", &dataController::setSfxValue);
}
