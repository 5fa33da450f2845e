/*
 * Fills a loading bar in timed steps from a coroutine begun in Start, then loads the target scene.
 */
#include "freemode/SplashScreen.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/World.h"

namespace velmora::freemode {

void SplashScreen::Start() {
  engine::World::current().setTimeScale(1.0f);
  // The bar runs 0.01 s past its time, so the last setting (full) shows for one step.
  StartCoroutine(loadingRoutine(Slider, MaxTime, MaxTime + 0.01f, targetScene));
}

engine::Routine SplashScreen::loadingRoutine(engine::Weak<engine::Slider> bar, float maxTime, float limit,
                                             int position) {
  float t = 0.0f;
  for (;;) {
    // A maxTime of 0 or less gives a full bar at once and avoids the division.
    if (auto* s = bar.get()) s->setValue(std::clamp(maxTime > 0 ? t / maxTime : 1.0f, 0.0f, 1.0f));
    co_await engine::Seconds(0.1);
    t += 0.1f;
    // With maxTime 0.5 and limit 0.51, the count of 0.5 still passes and fills the bar; 0.6 ends
    // the loop.
    if (t > limit) break;
  }
  engine::World::current().LoadScene(position);
}

}  // namespace velmora::freemode

using velmora::freemode::SplashScreen;
ENGINE_INSPECT(SplashScreen) {
  cls.field("Slider", &SplashScreen::Slider).required()
      .field("MaxTime", &SplashScreen::MaxTime)
      .field("targetScene", &SplashScreen::targetScene);
}
