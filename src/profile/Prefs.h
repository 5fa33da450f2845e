#pragma once
#include "platform/Device.h"
#include "platform/SettingsStore.h"

namespace velmora {

/// The settings store of the run (an in-memory one, with a logged warning, if none was installed).
platform::SettingsStore& prefs();
/// The device of the run (the system device if none was installed).
platform::Device& device();

}  // namespace velmora
