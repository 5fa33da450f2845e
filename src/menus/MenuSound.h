#pragma once
#include "audio/SoundControllers.h"
#include "engine/Object.h"

namespace velmora {

/// Plays a menu sound through a panel's controller reference (the scene's controller when unset).
inline void playMenuSound(const engine::Weak<MenuSoundController>& controller, MenuAudioLibrary sound) {
  MenuSoundController* c = controller.get();
  if (!c) c = MenuSoundController::instance();
  if (c) c->PlayFromPool(sound);
}

/// Sends a custom analytics event through the run's analytics sender, if there is one.
void sendMenuEvent(const std::string& name);

}  // namespace velmora
