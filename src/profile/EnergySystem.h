#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "platform/LocalDateTime.h"

namespace velmora {

/// The energy meter: up to maxEnergy units, one spent by UseEnergy, one restored every
/// restoreDuration minutes of wall-clock time, also while the game is closed.
class EnergySystem : public engine::Behaviour<EnergySystem> {
 public:
  static inline engine::ClassInstance<EnergySystem> _instance;
  /// Raised when the refill gives back one or more units while the game runs.
  static inline engine::Event<> energyRestored;

  engine::Weak<engine::Text> textEnergy;
  engine::Weak<engine::Text> textTimer;
  int maxEnergy = 10;
  int totalEnergy = 0;
  platform::LocalDateTime nextEnergyTime;
  platform::LocalDateTime lastAddedTime;
  int restoreDuration = 5;
  bool restoring = false;

  /// Spends one unit (nothing at zero) and starts the refill when needed.
  void UseEnergy();

  void Start() override;

  /// Stored date-time text: "YYYY-MM-DD HH:MM:SS", locale-free and to the second.
  static std::string formatTime(const platform::LocalDateTime& t) { return t.toString(); }
  /// Reads stored text back; empty or unreadable text reads as now.
  static platform::LocalDateTime parseTime(const std::string& text);

 private:
  void Load();
  void clampToClock();
  void Save();
  void UpdateEnergy();
  void UpdateTimer();
  engine::Routine RestoreRoutine();
  static platform::LocalDateTime now();
  static double nowSeconds();
  engine::RoutineHandle routine_;
};

}  // namespace velmora
