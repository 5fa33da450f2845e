#pragma once
#include <initializer_list>
#include <string>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace velmora {

class ExitController;
class UserProfileController;
class SettingsController;
class PremiumOfferController;
class DailyOfferController;
class ShopController;
class ModelSelectionController;
class StatsController;
class levelsSelectionController;
struct HubPanel;

/// The main menu hub: first-run grant, first-time panel, banner, coin counters, and the switch
/// between the menu's panels (exactly one shown at a time).
class MenuController : public engine::Behaviour<MenuController> {
 public:
  /// How long "Coming soon!" stays over Decor and Events after the latest tap: long enough to
  /// read, where the bare second it was could not be.
  static constexpr double kComingSoonSeconds = 2.5;
  engine::Weak<engine::GameObject> firstTImePanel;
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<MenuController> _instance;
  static MenuController* instance() { return _instance.get(); }
  engine::Weak<engine::Text> coins, premiumcoins, dailycoins, shopcoins, statscoins;
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<ExitController> _exitController;
  engine::Weak<UserProfileController> _userProfileController;
  engine::Weak<SettingsController> _settingsController;
  engine::Weak<PremiumOfferController> _premiumOfferController;
  engine::Weak<DailyOfferController> _dailyOfferController;
  engine::Weak<ShopController> _shopController;
  engine::Weak<ModelSelectionController> _modelSelectionController;
  engine::Weak<StatsController> _statsController;
  engine::Weak<levelsSelectionController> _levelsSelectionController;
  engine::Weak<engine::Animator> decorButtonAnimator;
  engine::Weak<engine::GameObject> popupImageDecor;
  engine::Weak<engine::Animator> eventsButtonAnimator;
  engine::Weak<engine::GameObject> popupImageEvents;

  /// Sets the five coin texts to the balance.
  void getCoins();
  void showExitPanel();
  void showUserProfilePanel();
  void showSettingPanel();
  void showPremiumOfferPanel();
  void showDailyOfferPanel();
  void showShopOfferPanel();
  void showStatsPanel();
  void showLevelsSelectionPanel();
  /// Opens the model panel; btnName ("playBtn" or "modelBtn") decides where leaving it goes.
  void showModelSelectionPanel(const std::string& btnName);
  /// The Decor button: a one-second coming-soon pop-up.
  void showDecor();
  /// The Events button: a one-second coming-soon pop-up.
  void showEvents();
  /// Shows the hub canvas.
  void display();
  /// Plays the back click and hides the hub canvas.
  void hide();
  /// Closes the first-time panel (its own button).
  void hideFirstTimePanel();
  /// Takes the hub's handles (through kit::bind, which checks them first).
  void bind(const HubPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  // Which panel an opening shows, in the table order of the switch.
  enum class Panel { Level, Exit, Profile, Settings, Premium, Daily, Shop, Model, Stats };
  void displayPanel(Panel p);
  void hidePanel(Panel p);
  void switchTo(std::initializer_list<Panel> order, Panel shown);
  engine::Routine hideDecor();
  engine::Routine hideEvents();
  engine::RoutineHandle hideDecor_, hideEvents_;
};

}  // namespace velmora
