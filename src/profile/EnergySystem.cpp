#include "profile/EnergySystem.h"

#include <cstdio>

#include "engine/Inspector.h"
#include "engine/World.h"
#include "profile/Prefs.h"
#include "profile/ScriptLocalization.h"

namespace velmora {

platform::LocalDateTime EnergySystem::now() { return device().now(); }
double EnergySystem::nowSeconds() { return device().nowSeconds(); }

platform::LocalDateTime EnergySystem::parseTime(const std::string& text) {
  if (text.empty()) return now();
  if (auto t = platform::LocalDateTime::parse(text)) return *t;
  // Unreadable text (an older format, a damaged store) restarts the countdown from now.
  return now();
}

void EnergySystem::Start() { Load(); }

void EnergySystem::Load() {
  auto& p = prefs();
  totalEnergy = p.GetInt("totalEnergy", 10);
  nextEnergyTime = parseTime(p.GetString("nextEnergyTime", ""));
  lastAddedTime = parseTime(p.GetString("nextEnergyAddedTime", ""));
  clampToClock();
  routine_ = StartCoroutine(RestoreRoutine());
}

void EnergySystem::clampToClock() {
  // A device clock moved back leaves stored times in its future. No unit is ever due later than
  // one refill step from now, and none was added after now; without the bound the meter would
  // wait out the whole jump.
  const platform::LocalDateTime t = now();
  const platform::LocalDateTime latestDue = t.plusSeconds(static_cast<int64_t>(restoreDuration) * 60);
  if (nextEnergyTime > latestDue) nextEnergyTime = latestDue;
  if (lastAddedTime > t) lastAddedTime = t;
}

void EnergySystem::Save() {
  auto& p = prefs();
  p.SetInt("totalEnergy", totalEnergy);
  p.SetString("nextEnergyTime", formatTime(nextEnergyTime));
  p.SetString("nextEnergyAddedTime", formatTime(lastAddedTime));
}

void EnergySystem::UpdateEnergy() {
  if (auto* t = textEnergy.get()) t->text = std::to_string(totalEnergy) + "/10";
}

void EnergySystem::UpdateTimer() {
  auto* t = textTimer.get();
  if (!t) return;
  if (totalEnergy < maxEnergy) {
    // The span to the due time, to the fraction of a second; its whole minutes and seconds
    // components (cut toward zero) show as two digits each, with a sign when negative.
    auto span = static_cast<long long>(static_cast<double>(nextEnergyTime.toSeconds()) - nowSeconds());
    auto d2 = [](long long v) {
      char buf[24];
      std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
      return std::string(buf);
    };
    // Hours show when there are any (a long authored refill step), never folded into the minutes.
    const std::string minutesAndSeconds = d2((span / 60) % 60) + ":" + d2(span % 60);
    t->text = span / 3600 != 0 ? d2(span / 3600) + ":" + minutesAndSeconds : minutesAndSeconds;
  } else {
    t->text = ScriptLocalization::EnergyBarFull();
  }
}

engine::Routine EnergySystem::RestoreRoutine() {
  UpdateTimer();
  UpdateEnergy();
  restoring = true;
  for (;;) {
    co_await engine::NextFrame();
    if (totalEnergy >= maxEnergy) {
      restoring = false;
      UpdateTimer();
      co_return;
    }
    clampToClock();
    double t = nowSeconds();
    platform::LocalDateTime due = nextEnergyTime;
    bool added = false;
    while (t > static_cast<double>(due.toSeconds()) && totalEnergy < maxEnergy) {
      ++totalEnergy;
      UpdateEnergy();
      if (lastAddedTime > due) due = lastAddedTime;
      due = due.plusSeconds(static_cast<int64_t>(restoreDuration) * 60);
      added = true;
    }
    if (added) {
      nextEnergyTime = due;
      lastAddedTime = now();
      energyRestored.raise();
    }
    UpdateTimer();
    Save();
  }
}

void EnergySystem::UseEnergy() {
  if (totalEnergy == 0) return;
  --totalEnergy;
  UpdateEnergy();
  // A running refill keeps its due time, so spending more does not restart the countdown.
  // Otherwise, dropping from full (10 to 9) sets a fresh due time before the coroutine starts,
  // since the old one may be long past and would refund the unit at once.
  if (restoring) return;
  if (maxEnergy == totalEnergy + 1)
    nextEnergyTime = now().plusSeconds(static_cast<int64_t>(restoreDuration) * 60);
  routine_ = StartCoroutine(RestoreRoutine());
}

}  // namespace velmora

using velmora::EnergySystem;
ENGINE_INSPECT(EnergySystem) {
  cls.field("textEnergy", &EnergySystem::textEnergy)
      .required()
      .field("textTimer", &EnergySystem::textTimer)
      .required()
      .field("maxEnergy", &EnergySystem::maxEnergy)
      .field("totalEnergy", &EnergySystem::totalEnergy)
      .property("nextEnergyTime", [](EnergySystem& e) { return e.nextEnergyTime.toString(); })
      .property("lastAddedTime", [](EnergySystem& e) { return e.lastAddedTime.toString(); })
      .field("restoreDuration", &EnergySystem::restoreDuration)
      .field("restoring", &EnergySystem::restoring)
      .op("UseEnergy", &EnergySystem::UseEnergy);
}
