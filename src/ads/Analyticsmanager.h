#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/RunWide.h"

namespace velmora {

/// The analytics sender: forwards the game's level and custom events to the analytics service.
class Analyticsmanager : public engine::Behaviour<Analyticsmanager> {
 public:
  static inline engine::RunWideInstance<Analyticsmanager> instance;
  /// When set, every custom event is also written to the diagnostic log.
  bool ShowDebugs = false;

  void LevelStartEvent(const std::string& levelNumber);
  void LevelCompleteEvent(const std::string& levelNumber);
  void LevelFailedEvent(const std::string& levelNumber);
  void CustomEvent(const std::string& combination);

  void Awake() override;
};

}  // namespace velmora
