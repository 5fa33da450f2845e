/*
 * Gives the profile code its settings store and device, preferring the installed services and
 * falling back to ones kept here; the services are checked on every call.
 */
#include "profile/Prefs.h"

#include <memory>

#include "engine/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Services.h"
#include "platform/SystemDevice.h"

namespace velmora {

platform::SettingsStore& prefs() {
  if (auto* s = platform::services().settings) return *s;
  // Built on first need and then shared, so values last between calls and the warning appears
  // once.
  static std::unique_ptr<platform::MemorySettingsStore> fallback;
  if (!fallback) {
    engine::logWarning("no settings store installed; keeping settings in memory for this run");
    fallback = std::make_unique<platform::MemorySettingsStore>();
  }
  return *fallback;
}

platform::Device& device() {
  if (auto* d = platform::services().device) return *d;
  static platform::SystemDevice fallback;
  return fallback;
}

}  // namespace velmora
