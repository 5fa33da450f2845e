/*
 * Runs the main menu's hub, whose buttons open one of nine panels or a timed pop-up. bind wires
 * the buttons; Start does the first-run work, looks up the panel controllers and fills in the coin
 * texts. The panel openings go through switchTo, which calls display on one controller and hide on
 * the others in its list. The way from play to a level runs through ModelSelectionController: the
 * pressed button is stored under "prevPanel", and that controller's hide reads it and calls
 * showLevelsSelectionPanel back here.
 */
#include "menus/MenuController.h"

#include <tuple>

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "menus/DailyOfferController.h"
#include "menus/ExitController.h"
#include "menus/HubPanel.h"
#include "menus/MenuSound.h"
#include "menus/ModelSelectionController.h"
#include "menus/PremiumOfferController.h"
#include "menus/SettingsController.h"
#include "menus/ShopController.h"
#include "menus/StatsController.h"
#include "menus/UserProfileController.h"
#include "menus/levelsSelectionController.h"
#include "profile/DataController.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

// Time runs at normal speed again, whatever scale was set before. Setting the instance lets other
// controllers reach the hub, as ModelSelectionController::hide does to open the levels.
void MenuController::Awake() {
  engine::World::current().setTimeScale(1.0f);
  _instance = this;
}

// Must run before Start, which already needs firstTImePanel. The coin texts are not among the
// handles taken here.
void MenuController::bind(const HubPanel& p) {
  containerGO = p.container;
  firstTImePanel = p.firstTimePanel;
  decorButtonAnimator = p.decorAnimator;
  popupImageDecor = p.decorPopup;
  eventsButtonAnimator = p.eventsAnimator;
  popupImageEvents = p.eventsPopup;
  // The hub's buttons under their registered names; the levels and rate-us buttons open panels
  // of their own, bound by the scene.
  using M = MenuController;
  // Three buttons share this name, so the argument list is what tells their calls apart. It
  // repeats the string that the lambda passes, and the two must be changed together.
  const std::string playName = "MenuController.showModelSelectionPanel";
  kit::onClick("Hub", p.play.get(), playName, this, [](M& c) { c.showModelSelectionPanel("playBtn"); },
               {std::string("playBtn")});
  kit::onClick("Hub", p.model.get(), playName, this, [](M& c) { c.showModelSelectionPanel("modelBtn"); },
               {std::string("modelBtn")});
  // The table holds references to the handles inside p, so it is good only during this call. It
  // takes operations without arguments, which is why showModelSelectionPanel is bound separately.
  const std::tuple<const engine::Weak<engine::Button>&, const char*, void (M::*)()> panels[] = {
      {p.profile, "MenuController.showUserProfilePanel", &M::showUserProfilePanel},
      {p.settings, "MenuController.showSettingPanel", &M::showSettingPanel},
      {p.stats, "MenuController.showStatsPanel", &M::showStatsPanel},
      {p.shop, "MenuController.showShopOfferPanel", &M::showShopOfferPanel},
      {p.daily, "MenuController.showDailyOfferPanel", &M::showDailyOfferPanel},
      {p.premium, "MenuController.showPremiumOfferPanel", &M::showPremiumOfferPanel},
      {p.decor, "MenuController.showDecor", &M::showDecor},
      {p.events, "MenuController.showEvents", &M::showEvents},
      {p.exit, "MenuController.showExitPanel", &M::showExitPanel}};
  for (const auto& [button, name, op] : panels) kit::onClick("Hub", button.get(), name, this, op);
  // The first-time panel's start button leaves it for the model panel, as the play button does.
  kit::onClick("Hub", p.firstTimeStart.get(), "MenuController.hideFirstTimePanel", this, &M::hideFirstTimePanel);
  // A second action on the same button: one tap both closes the first-time panel and opens the
  // model panel.
  kit::onClick("Hub", p.firstTimeStart.get(), playName, this, [](M& c) { c.showModelSelectionPanel("playBtn"); },
               {std::string("playBtn")});
  kit::onClick("Hub", p.firstTimeLater.get(), "MenuController.hideFirstTimePanel", this, &M::hideFirstTimePanel);
}

// The stored keys are handled first, so the 500 coins of a first run are already in the balance
// that getCoins writes at the end.
void MenuController::Start() {
  auto& prefs = velmora::prefs();
  DataController* store = DataController::instance();
  if (!prefs.HasKey("firstTime")) {
    prefs.SetString("firstTime", "true");
    if (store) store->AddCoins(500);
  }
  // A marker of its own: a profile that has "firstTime" but not this key still passes here once,
  // and a fresh profile runs both blocks in the same Start.
  if (!prefs.HasKey("secondTime")) {
    prefs.SetString("secondTime", "true");
    prefs.DeleteKey("DoNotShowAds");
  }
  // A missing "GameLaunch" reads as 1, so a fresh profile sees the panel; with a stored 2 it is
  // left as it is.
  if (prefs.GetInt("GameLaunch", 1) == 1) {
    if (auto* g = firstTImePanel.get()) g->SetActive(true);
  }
  if (AdsController* ads = AdsController::Instance()) ads->ShowBanner();
  // Looked up here and not in Awake because a controller may register itself in its own Awake, as
  // ModelSelectionController does, and an earlier lookup could find nothing.
  _exitController = ExitController::instance();
  _userProfileController = UserProfileController::instance();
  _settingsController = SettingsController::instance();
  _premiumOfferController = PremiumOfferController::instance();
  _dailyOfferController = DailyOfferController::instance();
  _shopController = ShopController::instance();
  _modelSelectionController = ModelSelectionController::instance();
  _statsController = StatsController::instance();
  _levelsSelectionController = levelsSelectionController::instance();
  _menuSoundController = MenuSoundController::instance();
  getCoins();
}

// Takes the balance from the data store, or without a store from the "coins" preference, or 0 when
// that is missing too. The texts hold a plain copy, so this has to be called again after the
// balance changes. A text that is not set is skipped.
void MenuController::getCoins() {
  DataController* store = DataController::instance();
  std::string balance = std::to_string(store ? store->coins() : prefs().GetInt("coins", 0));
  for (auto* w : {&coins, &premiumcoins, &dailycoins, &shopcoins, &statscoins})
    if (auto* t = w->get()) t->text = balance;
}

// A controller that Start did not find gives null here and its panel is passed over. A value added
// to Panel needs a case both here and in hidePanel.
void MenuController::displayPanel(Panel p) {
  switch (p) {
    case Panel::Level: if (auto* c = _levelsSelectionController.get()) c->display(); break;
    case Panel::Exit: if (auto* c = _exitController.get()) c->display(); break;
    case Panel::Profile: if (auto* c = _userProfileController.get()) c->display(); break;
    case Panel::Settings: if (auto* c = _settingsController.get()) c->display(); break;
    case Panel::Premium: if (auto* c = _premiumOfferController.get()) c->display(); break;
    case Panel::Daily: if (auto* c = _dailyOfferController.get()) c->display(); break;
    case Panel::Shop: if (auto* c = _shopController.get()) c->display(); break;
    case Panel::Model: if (auto* c = _modelSelectionController.get()) c->display(); break;
    case Panel::Stats: if (auto* c = _statsController.get()) c->display(); break;
  }
}

// Calls hide even on a panel that is already closed. For the model panel this can do more than
// close it: if it was shown and "prevPanel" is "playBtn", its hide runs showLevelsSelectionPanel
// before returning.
void MenuController::hidePanel(Panel p) {
  switch (p) {
    case Panel::Level: if (auto* c = _levelsSelectionController.get()) c->hide(); break;
    case Panel::Exit: if (auto* c = _exitController.get()) c->hide(); break;
    case Panel::Profile: if (auto* c = _userProfileController.get()) c->hide(); break;
    case Panel::Settings: if (auto* c = _settingsController.get()) c->hide(); break;
    case Panel::Premium: if (auto* c = _premiumOfferController.get()) c->hide(); break;
    case Panel::Daily: if (auto* c = _dailyOfferController.get()) c->hide(); break;
    case Panel::Shop: if (auto* c = _shopController.get()) c->hide(); break;
    case Panel::Model: if (auto* c = _modelSelectionController.get()) c->hide(); break;
    case Panel::Stats: if (auto* c = _statsController.get()) c->hide(); break;
  }
}

// The list decides both who is called and when. A panel left out gets no call at all, and if shown
// is not in the list nothing is displayed. With {Level, Model, Exit} and Model, the calls are
// Level hide, Model display, Exit hide.
void MenuController::switchTo(std::initializer_list<Panel> order, Panel shown) {
  for (Panel p : order) {
    if (p == shown) displayPanel(p);
    else hidePanel(p);
  }
}

// The order in which each opening visits the panels: the shown one gets display, every other
// one hide. The level panel's own opening leaves the model panel alone.
void MenuController::showExitPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Exit);
}

void MenuController::showUserProfilePanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Profile);
}

void MenuController::showSettingPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Settings);
}

void MenuController::showPremiumOfferPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Premium);
  sendMenuEvent("Premium");
}

void MenuController::showDailyOfferPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Daily);
  sendMenuEvent("Daily offers");
}

void MenuController::showShopOfferPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Model, Panel::Stats},
           Panel::Shop);
  sendMenuEvent("Shop");
}

// The button's name is kept in the preferences because it is needed only later, when the panel
// closes: "playBtn" then leads on to the level selection, while "modelBtn" ends at the hub.
void MenuController::showModelSelectionPanel(const std::string& btnName) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  prefs().SetString("prevPanel", btnName);
  switchTo({Panel::Level, Panel::Model, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Stats},
           Panel::Model);
}

// Called by ModelSelectionController::hide, which has already closed the model panel by then. That
// is why Model can be missing from the list, and its hide is not entered a second time.
void MenuController::showLevelsSelectionPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // Replaces the "playBtn" that led here, so a later hide of the model panel does not open the
  // level selection again.
  prefs().SetString("prevPanel", "modelBtn");
  switchTo({Panel::Level, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Stats},
           Panel::Level);
  prefs().SetString("Mode", "VSAI");
  sendMenuEvent("Start new game");
}

void MenuController::showStatsPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  switchTo({Panel::Level, Panel::Model, Panel::Exit, Panel::Profile, Panel::Settings, Panel::Premium, Panel::Daily, Panel::Shop, Panel::Stats},
           Panel::Stats);
}

void MenuController::showDecor() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // Drops the wait of an earlier tap, which would otherwise end the new pop-up early. With taps at
  // 0 s and 2 s, the first wait would hide it at 2.5 s; once stopped, the pop-up stays until 4.5
  // s.
  if (hideDecor_) StopCoroutine(hideDecor_);
  if (auto* a = decorButtonAnimator.get()) {
    // hideDecor switches the animator off after each showing, so it has to be enabled again before
    // Play.
    a->setEnabled(true);
    a->Play("BottomComingSoon", 0, 0);
  }
  hideDecor_ = StartCoroutine(hideDecor());
  sendMenuEvent("Decor");
}

// Works as showDecor does, but with its own animator, pop-up and routine handle, so a tap on one
// button does not change how long the other's pop-up stays.
void MenuController::showEvents() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  if (hideEvents_) StopCoroutine(hideEvents_);
  if (auto* a = eventsButtonAnimator.get()) {
    a->setEnabled(true);
    a->Play("BottomComingSoon", 0, 0);
  }
  hideEvents_ = StartCoroutine(hideEvents());
  sendMenuEvent("Events");
}

engine::Routine MenuController::hideDecor() {
  co_await engine::Seconds(kComingSoonSeconds);
  // The handles are read only after the wait, since the objects may have gone in the meantime.
  if (auto* a = decorButtonAnimator.get()) a->setEnabled(false);
  if (auto* g = popupImageDecor.get()) g->SetActive(false);
}

engine::Routine MenuController::hideEvents() {
  co_await engine::Seconds(kComingSoonSeconds);
  if (auto* a = eventsButtonAnimator.get()) a->setEnabled(false);
  if (auto* g = popupImageEvents.get()) g->SetActive(false);
}

void MenuController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void MenuController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

// Writes no key, so whether the panel is shown at the next Start still depends on "GameLaunch"
// alone.
void MenuController::hideFirstTimePanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = firstTImePanel.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::MenuController;
// The operation names match the part after the dot in the names that bind gives to kit::onClick,
// so rename both together. The fields marked required are those that Start does not look up; the
// sound and panel controllers, which it finds itself, are optional.
ENGINE_INSPECT(MenuController) {
  cls.field("firstTImePanel", &MenuController::firstTImePanel).required()
      .field("_menuSoundController", &MenuController::_menuSoundController)
      .field("coins", &MenuController::coins).required()
      .field("premiumcoins", &MenuController::premiumcoins).required()
      .field("dailycoins", &MenuController::dailycoins).required()
      .field("shopcoins", &MenuController::shopcoins).required()
      .field("statscoins", &MenuController::statscoins).required()
      .field("containerGO", &MenuController::containerGO).required()
      .field("_exitController", &MenuController::_exitController)
      .field("_userProfileController", &MenuController::_userProfileController)
      .field("_settingsController", &MenuController::_settingsController)
      .field("_premiumOfferController", &MenuController::_premiumOfferController)
      .field("_dailyOfferController", &MenuController::_dailyOfferController)
      .field("_shopController", &MenuController::_shopController)
      .field("_modelSelectionController", &MenuController::_modelSelectionController)
      .field("_statsController", &MenuController::_statsController)
      .field("_levelsSelectionController", &MenuController::_levelsSelectionController)
      .field("decorButtonAnimator", &MenuController::decorButtonAnimator).required()
      .field("popupImageDecor", &MenuController::popupImageDecor).required()
      .field("eventsButtonAnimator", &MenuController::eventsButtonAnimator).required()
      .field("popupImageEvents", &MenuController::popupImageEvents).required()
      .op("getCoins", &MenuController::getCoins)
      .op("showExitPanel", &MenuController::showExitPanel)
      .op("showUserProfilePanel", &MenuController::showUserProfilePanel)
      .op("showSettingPanel", &MenuController::showSettingPanel)
      .op("showPremiumOfferPanel", &MenuController::showPremiumOfferPanel)
      .op("showDailyOfferPanel", &MenuController::showDailyOfferPanel)
      .op("showShopOfferPanel", &MenuController::showShopOfferPanel)
      .op("showStatsPanel", &MenuController::showStatsPanel)
      .op("showLevelsSelectionPanel", &MenuController::showLevelsSelectionPanel)
      .op("showModelSelectionPanel", &MenuController::showModelSelectionPanel)
      .op("showDecor", &MenuController::showDecor)
      .op("showEvents", &MenuController::showEvents)
      .op("display", &MenuController::display)
      .op("hide", &MenuController::hide)
      .op("hideFirstTimePanel", &MenuController::hideFirstTimePanel);
}
