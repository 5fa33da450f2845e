#include "profile/EnergySystem.h"

#include "engine/ui/Text.h"
#include "game/support/GameFixture.h"

using velmora::EnergySystem;

namespace {

class EnergySystemTest : public GameFixture {
 protected:
  void boot() {
    load("Menu", [this] {
      auto* g = engine::GameObject::Create("meter");
      units = engine::GameObject::Create("units", g)->AddComponent<engine::Text>();
      timer = engine::GameObject::Create("timer", g)->AddComponent<engine::Text>();
      meter = g->AddComponent<EnergySystem>();
      meter->textEnergy = units;
      meter->textTimer = timer;
    });
    frames(2);
  }
  /// Closes the game (the scene goes away) and lets seconds pass on the device clock.
  void closeFor(double s) {
    world.registerScene("Other", [](engine::Scene&) {});
    world.loadSceneNow("Other");
    device.shiftClock(s);
  }
  std::string shown() { return units->text + " " + timer->text; }
  EnergySystem* meter = nullptr;
  engine::Text* units = nullptr;
  engine::Text* timer = nullptr;
};

TEST_F(EnergySystemTest, FreshInstallIsFullAndSpendingOneStartsTheCountdown) {
  boot();
  EXPECT_EQ(shown(), "10/10 Full");
  EXPECT_FALSE(meter->restoring);
  meter->UseEnergy();
  EXPECT_EQ(units->text, "9/10");
  EXPECT_EQ(timer->text, "04:59");
  seconds(299.9);
  EXPECT_EQ(units->text, "9/10");
  seconds(0.2);
  EXPECT_EQ(shown(), "10/10 Full");
  EXPECT_FALSE(meter->restoring);
}

TEST_F(EnergySystemTest, QuickSpendsSetTheDueTimeOnceAndUnitsReturnEveryFiveMinutes) {
  boot();
  int restored = 0;
  EnergySystem::energyRestored.add(&restored, [&restored] { ++restored; });
  meter->UseEnergy();
  meter->UseEnergy();
  meter->UseEnergy();
  frames(1);
  EXPECT_EQ(units->text, "7/10");
  seconds(300);
  EXPECT_EQ(units->text, "8/10");
  EXPECT_EQ(restored, 1);  // each unit given back is told once, for its sound
  seconds(300);
  EXPECT_EQ(units->text, "9/10");
  seconds(300);
  EXPECT_EQ(shown(), "10/10 Full");
  EXPECT_EQ(restored, 3);
  EnergySystem::energyRestored.remove(&restored);
}

TEST_F(EnergySystemTest, UnitsThatFellDueWhileClosedAreAddedOnTheNextStart) {
  // 5 units with the next one due in a minute, reopened twelve minutes later: due times at
  // +1, +6 and +11 minutes have passed, so 8 units with the next due at +16 (four minutes on).
  settings.SetInt("totalEnergy", 5);
  settings.SetString("nextEnergyTime", "2026-12-23 10:01:00");
  settings.SetString("nextEnergyAddedTime", "2026-12-23 09:56:00");
  device.shiftClock(12 * 60);
  boot();
  EXPECT_EQ(units->text, "8/10");
  EXPECT_EQ(timer->text, "03:59");  // four minutes, less the frames since the start
  EXPECT_EQ(settings.GetString("nextEnergyTime"), "2026-12-23 10:16:00");
  closeFor(0);
}

TEST_F(EnergySystemTest, RestartResumesTheCountdownFromTheStoredDueTime) {
  boot();
  meter->UseEnergy();
  seconds(60);
  closeFor(120);
  boot();
  EXPECT_EQ(units->text, "9/10");
  EXPECT_EQ(timer->text, "01:59");
  seconds(120);
  EXPECT_EQ(shown(), "10/10 Full");
}

TEST_F(EnergySystemTest, SpendingAtZeroChangesNothingAndBadStoredTimesReadAsNow) {
  settings.SetInt("totalEnergy", 0);
  settings.SetString("nextEnergyTime", "2026-12-23 10:03:00");
  settings.SetString("nextEnergyAddedTime", "2026-12-23 09:58:00");
  boot();
  meter->UseEnergy();
  EXPECT_EQ(meter->totalEnergy, 0);
  EXPECT_EQ(meter->nextEnergyTime.toString(), "2026-12-23 10:03:00");
  EXPECT_EQ(units->text, "0/10");
  for (const char* bad : {"", "not a date", "2026-13-40 25:61:00"})
    EXPECT_EQ(EnergySystem::parseTime(bad).toString(), device.now().toString()) << bad;
}

TEST_F(EnergySystemTest, AClockMovedBackNeverStrandsTheMeter) {
  // The due time was written a month ahead of the clock (the clock went back after it).
  settings.SetInt("totalEnergy", 3);
  settings.SetString("nextEnergyTime", "2027-01-23 10:00:00");
  settings.SetString("nextEnergyAddedTime", "2027-01-23 09:55:00");
  boot();
  EXPECT_EQ(timer->text, "04:59");
  EXPECT_EQ(settings.GetString("nextEnergyTime"), "2026-12-23 10:05:00");
  seconds(300);
  EXPECT_EQ(units->text, "4/10");
  EXPECT_EQ(settings.GetString("nextEnergyTime"), "2026-12-23 10:10:00");

  // Moved back again while the meter runs.
  device.shiftClock(-30.0 * 86400);
  seconds(300.1);
  EXPECT_EQ(units->text, "5/10");
}

TEST_F(EnergySystemTest, TheCountdownShowsHoursWhenThereAreAny) {
  boot();
  meter->restoreDuration = 90;
  meter->UseEnergy();
  EXPECT_EQ(timer->text, "01:29:59");
  seconds(30 * 60);
  EXPECT_EQ(timer->text, "59:59");
}

}  // namespace
