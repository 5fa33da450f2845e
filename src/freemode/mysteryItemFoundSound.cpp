/*
 * Ties the mystery-box sound to this object being enabled: disabling it cuts the sound off,
 * provided the sound manager and its source still exist.
 */
#include "freemode/mysteryItemFoundSound.h"

#include "engine/Inspector.h"
#include "freemode/soundManager.h"

namespace velmora::freemode {

void mysteryItemFoundSound::OnEnable() { soundManager::play(&soundManager::mysteryBox); }

void mysteryItemFoundSound::OnDisable() {
  if (soundManager* m = soundManager::instance.get())
    if (auto* s = m->mysteryBox.get()) s->Stop();
}

}  // namespace velmora::freemode

using velmora::freemode::mysteryItemFoundSound;
ENGINE_INSPECT(mysteryItemFoundSound) {}
