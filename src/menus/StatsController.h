#pragma once
#include <string>
#include <vector>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "profile/DataController.h"

namespace velmora {

struct StatsPanel;

/// The statistics panel: matches played, won and lost, and the milestones at 10, 20 and 30.
class StatsController : public engine::Behaviour<StatsController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<StatsController> _instance;
  static StatsController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<DataController> _dataController;
  /// The three counts; the wins text is registered under its stored name, `__wins`.
  engine::Weak<engine::Text> _levels, wins, _failed;
  std::string unlockSprite, unlockBGSprite;
  engine::Weak<engine::Slider> rewardsSlider;
  std::vector<engine::Weak<engine::GameObject>> rewardsAlerts;
  std::vector<engine::Weak<engine::Image>> lockImages, lockBGImages;

  /// Hides the pop-ups, shows the panel and the three counts.
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// Shows the pop-up of one milestone (0, 1 or 2).
  void showRewards(int rewards);
  /// Hides every milestone pop-up.
  void HideRewardsAlerts();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const StatsPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  DataController* store();
};

}  // namespace velmora
