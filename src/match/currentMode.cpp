/*
 * On start, writes the inspected label to the preferences, replacing an earlier value, even when
 * the label is empty.
 */
#include "match/currentMode.h"

#include "engine/Inspector.h"
#include "profile/Prefs.h"

namespace velmora {

void currentMode::Start() { prefs().SetString("currentCharacter", currentCharacter); }

}  // namespace velmora

using velmora::currentMode;

ENGINE_INSPECT(currentMode) { cls.field("currentCharacter", &currentMode::currentCharacter); }
