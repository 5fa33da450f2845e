#pragma once
#include "audio/SoundControllers.h"

namespace velmora {

/// Authors the menu controller's music source and pools from the sound manifest.
void authorMenuSounds(MenuSoundController& controller);
/// Authors the match controller's music source and pools from the sound manifest.
void authorGameplaySounds(GameplaySoundController& controller);

}  // namespace velmora
