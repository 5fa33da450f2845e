#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace velmora {

/// The level rewards panel the win and lose panels open at 10, 20 and 30 finished matches: it
/// shows the milestone's pictures, and its close button leads to the main menu.
class LevelesRewards : public engine::Behaviour<LevelesRewards> {
 public:
  /// The pictures shown at each milestone.
  std::vector<std::string> level10, level20, level30;
  /// The panel's picture slots.
  std::vector<engine::Weak<engine::Image>> levelsReward;
  engine::Weak<engine::GameObject> RewardsPanel;
  engine::Weak<engine::GameObject> particlesEffect1W, particlesEffect2W;
  static inline engine::ClassInstance<LevelesRewards> instance;

  /// Opens the panel with the 10-match pictures.
  void level10Reward();
  /// Opens the panel with the 20-match pictures.
  void level20Reward();
  /// Opens the panel with the 30-match pictures.
  void level30Reward();
  /// Closes the panel and leaves for the main menu a second later, with an interstitial.
  void hideRewardsPanel();
  /// Hides both particle effects.
  void closeParticles();

  void Awake() override;

 private:
  void show(const std::vector<std::string>& pictures);
  engine::Routine toMenu();
};

}  // namespace velmora
