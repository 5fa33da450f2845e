/*
 * Passes level and custom events on to the platform's analytics service, which is looked up again
 * on every call, so nothing here keeps a pointer to it. When no service is present the event is
 * dropped without an error, so callers need no check of their own.
 */
#include "ads/Analyticsmanager.h"

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/Services.h"

namespace velmora {

void Analyticsmanager::Awake() { instance.claim(this); }

void Analyticsmanager::LevelStartEvent(const std::string& levelNumber) {
  if (auto* a = platform::services().analytics) a->levelStart(levelNumber);
}

void Analyticsmanager::LevelCompleteEvent(const std::string& levelNumber) {
  if (auto* a = platform::services().analytics) a->levelComplete(levelNumber);
}

void Analyticsmanager::LevelFailedEvent(const std::string& levelNumber) {
  if (auto* a = platform::services().analytics) a->levelFail(levelNumber);
}

void Analyticsmanager::CustomEvent(const std::string& combination) {
  // Written before the service is looked up, so the line appears in the log even when no service
  // is there to receive the event.
  if (ShowDebugs) engine::logInfo("Analytics custom event: ", combination);
  if (auto* a = platform::services().analytics) a->custom(combination);
}

}  // namespace velmora

using velmora::Analyticsmanager;
ENGINE_INSPECT(Analyticsmanager) {
  cls.field("ShowDebugs", &Analyticsmanager::ShowDebugs)
      .op("LevelStartEvent", &Analyticsmanager::LevelStartEvent)
      .op("LevelCompleteEvent", &Analyticsmanager::LevelCompleteEvent)
      .op("LevelFailedEvent", &Analyticsmanager::LevelFailedEvent)
      .op("CustomEvent", &Analyticsmanager::CustomEvent);
}
