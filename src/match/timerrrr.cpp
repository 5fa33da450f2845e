/*
 * Keeps a countdown in memory while running and in the preferences between runs. Awake restores it
 * and takes off the seconds since the stored stamp, Update drains it by frame time, and
 * OnApplicationQuit stores value and stamp for the next Awake.
 */
#include "match/timerrrr.h"

#include "engine/Inspector.h"
#include "engine/World.h"
#include "platform/LocalDateTime.h"
#include "profile/Prefs.h"

namespace velmora {

void timerrrr::Awake() {
  instance = this;
  countDown = prefs().HasKey("TimerValueOnExit") ? prefs().GetFloat("TimerValueOnExit", 20.0f) : 20.0f;
  if (prefs().HasKey("TimeOnExit")) {
    // A stamp that cannot be read counts as absent: nothing is taken off the countdown.
    if (auto quit = platform::LocalDateTime::parse(prefs().GetString("TimeOnExit", ""))) {
      // With 15 seconds stored, 6 seconds closed leave 9, and 60 leave -45, which the first Update
      // turns into timeOver.
      const std::int64_t elapsed = device().now().toSeconds() - quit->toSeconds();
      countDown -= static_cast<float>(elapsed);
    }
  }
}

void timerrrr::Update() {
  if (countDown > 0) countDown -= static_cast<float>(engine::World::current().deltaTime());
  if (countDown <= 0) timeOver = true;
}

void timerrrr::OnApplicationQuit() {
  prefs().SetFloat("TimerValueOnExit", countDown);
  prefs().SetString("TimeOnExit", device().now().toString());
}

}  // namespace velmora

using velmora::timerrrr;

ENGINE_INSPECT(timerrrr) {
  cls.property("countDown", [](timerrrr& t) { return t.remaining(); })
      .property("timeOver", [](timerrrr& t) { return t.isOver(); });
}
