// The hub: first-run grant, first-time panel, coin counters, the panel switch and the
// coming-soon buttons, on the real main menu scene.
#include <SDL.h>

#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"
#include "menus/DailyOfferController.h"
#include "menus/ExitController.h"
#include "menus/ModelSelectionController.h"
#include "menus/PremiumOfferController.h"
#include "menus/RateUsController.h"
#include "menus/SettingsController.h"
#include "menus/ShopController.h"
#include "menus/StatsController.h"
#include "menus/UserProfileController.h"
#include "menus/levelsSelectionController.h"
#include "profile/DataController.h"
#include "game/menus/MenuFixture.h"

using namespace velmora;

namespace {

// Runs the real versus menu from its splash start and checks the hub by what a player would
// notice: stored settings, active panels, sounds, analytics events and device requests. A test
// normally opens the menu through the fixture first, because the hub and panel singletons are
// dereferenced without a check and come from the loaded scenes. Settings that the menu should find
// at its start are written before that call, the others just before the step that reads them.
// Opening and closing then go through buttons or direct hub calls, and the active panels are
// folded into one string for comparison.
class MenuControllerTest : public MenuFixture {
 protected:
  // Which of the nine panels are shown, in the table's order.
  static std::string shown() {
    std::string out;
    // A missing container counts as not shown. Names are joined by commas, so exit and shop open
    // together would give "exit,shop" and none open gives an empty string; comparing with a single
    // name therefore also proves that the other eight are hidden.
    auto add = [&](const char* name, engine::GameObject* container) {
      if (container && container->activeSelf()) out += std::string(out.empty() ? "" : ",") + name;
    };
    add("level", levelsSelectionController::instance()->containerGO.get());
    add("exit", ExitController::instance()->containerGO.get());
    add("profile", UserProfileController::instance()->containerGO.get());
    add("settings", SettingsController::instance()->containerGO.get());
    add("premium", PremiumOfferController::instance()->containerGO.get());
    add("daily", DailyOfferController::instance()->containerGO.get());
    add("shop", ShopController::instance()->containerGO.get());
    add("model", ModelSelectionController::instance()->containerGO.get());
    add("stats", StatsController::instance()->containerGO.get());
    return out;
  }
};

TEST_F(MenuControllerTest, FirstRunGrantsFiveHundredCoinsOnceAndShowsTheFirstTimePanel) {
  // Planted before the first start so that the later HasKey check proves the first run removes the
  // key, not merely that it was never there.
  settings.SetInt("DoNotShowAds", 1);
  openMenu();
  EXPECT_EQ(settings.GetInt("coins"), 500);
  EXPECT_EQ(settings.GetString("firstTime"), "true");
  EXPECT_EQ(settings.GetString("secondTime"), "true");
  EXPECT_FALSE(settings.HasKey("DoNotShowAds"));
  MenuController& m = hub();
  // Each window has a counter of its own, so the grant has to reach all five labels and not just
  // the hub's. The null check comes first because the next line dereferences the reference.
  for (auto* t : {&m.coins, &m.premiumcoins, &m.dailycoins, &m.shopcoins, &m.statscoins}) {
    ASSERT_NE(t->get(), nullptr);
    EXPECT_EQ((*t)->text, "500");
  }
  EXPECT_TRUE(m.firstTImePanel->activeSelf());

  // The second start of the menu adds nothing, and the panel shows until a match was submitted.
  openMenu();
  // Still 500 and not 1000: the grant depends on the stored first-run marks, not on the scene
  // being loaded.
  EXPECT_EQ(DataController::instance()->coins(), 500);
  EXPECT_TRUE(hub().firstTImePanel->activeSelf());
  // Written between two openings because the menu decides about the panel while it starts; the hub
  // already on screen is not expected to react.
  settings.SetInt("GameLaunch", 2);
  openMenu();
  EXPECT_FALSE(hub().firstTImePanel->activeSelf());
}

TEST_F(MenuControllerTest, TheSplashGivesBackItsPicturesWhenTheMenuReplacesIt) {
  // A software renderer on a plain surface lets the scenes really draw without a window, and
  // drawing is what puts pictures into the cache.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  ASSERT_NE(r, nullptr) << SDL_GetError();
  engine::AssetCache& cache = engine::AssetCache::get();
  const engine::ScreenMapping mapping = engine::RenderSystem::letterbox(540, 960);
  world.loadSceneNow("Splash");
  engine::RenderSystem::render(world, r, mapping);
  const char* splashArt[] = {"scenes/splash_bg", "scenes/splash_logo", "ui/bar_bg"};
  // This check keeps the later one honest: without it, pictures that had never been cached would
  // also pass as released.
  for (const char* id : splashArt) EXPECT_FALSE(cache.cachedSizes(id).empty()) << id;

  world.loadSceneNow("MainMenu");
  // Checked before the menu is drawn, so the release must come from the scene change itself and
  // not from a later render.
  for (const char* id : splashArt) EXPECT_TRUE(cache.cachedSizes(id).empty()) << id;
  // The menu draws what it needs.
  engine::RenderSystem::render(world, r, mapping);
  EXPECT_FALSE(cache.cachedSizes("scenes/menu_bg").empty());
  // The order matters: the cache lets go of what it holds for this renderer while the renderer
  // still exists, and the surface goes last because the renderer draws into it.
  cache.releaseRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

TEST_F(MenuControllerTest, EveryHubButtonOpensItsWindowUnderItsNameAndItsCloseButtonHidesIt) {
  openMenu();
  // An unwritten "prevPanel" reads as "playBtn", the value that leads from the model panel to the
  // level selection. Storing "modelBtn" keeps that route out of this test.
  settings.SetString("prevPanel", "modelBtn");
  struct Case {
    const char* button;
    const char* operation;
    const char* panel;
    engine::Component* controller;
  };
  // The button name is used twice in the lookup path: "ShopButton" becomes
  // "Hub/Column/Buttons/ShopButtonCell/ShopButton". Renaming a button or its cell in the scene
  // therefore breaks the row, as does renaming the registered operation.
  const Case cases[] = {
      {"ProfileButton", "MenuController.showUserProfilePanel", "profile", UserProfileController::instance()},
      {"SettingsButton", "MenuController.showSettingPanel", "settings", SettingsController::instance()},
      {"StatsButton", "MenuController.showStatsPanel", "stats", StatsController::instance()},
      {"ShopButton", "MenuController.showShopOfferPanel", "shop", ShopController::instance()},
      {"DailyButton", "MenuController.showDailyOfferPanel", "daily", DailyOfferController::instance()},
      {"PremiumButton", "MenuController.showPremiumOfferPanel", "premium", PremiumOfferController::instance()},
      {"ExitButton", "MenuController.showExitPanel", "exit", ExitController::instance()},
  };
  for (const Case& c : cases) {
    engine::GameObject* go =
        hub().gameObject()->Find(std::string("Hub/Column/Buttons/") + c.button + "Cell/" + c.button);
    ASSERT_NE(go, nullptr) << c.button;
    auto* button = go->GetComponent<engine::Button>();
    // The operation name is checked apart from the effect, so a button wired to some other handler
    // that happens to open the same panel still fails.
    EXPECT_TRUE(button->onClick.contains(c.operation)) << c.button;
    press(button);
    EXPECT_EQ(shown(), c.panel) << c.button;
    engine::GameObject* close = c.controller->gameObject()->Find("Container/Frame/CloseButton");
    ASSERT_NE(close, nullptr) << c.panel;
    press(close->GetComponent<engine::Button>());
    // Each round must end with nothing shown, otherwise a panel left open would appear in the next
    // row's string.
    EXPECT_EQ(shown(), "") << c.panel;
    frames(20);  // past the pools' minimum interval
  }
}

TEST_F(MenuControllerTest, EveryOpeningShowsExactlyItsPanelAndSendsItsEvent) {
  openMenu();
  settings.SetString("prevPanel", "modelBtn");
  struct Case {
    // A member pointer lets the loop call each opening straight on the hub, without depending on a
    // button in the scene.
    void (MenuController::*open)();
    const char* panel;
    // Null means that the opening must send no event at all, which the loop checks as strictly as
    // a named one.
    const char* event;
  };
  const Case cases[] = {
      {&MenuController::showExitPanel, "exit", nullptr},
      {&MenuController::showUserProfilePanel, "profile", nullptr},
      {&MenuController::showSettingPanel, "settings", nullptr},
      {&MenuController::showPremiumOfferPanel, "premium", "Premium"},
      {&MenuController::showDailyOfferPanel, "daily", "Daily offers"},
      {&MenuController::showShopOfferPanel, "shop", "Shop"},
      {&MenuController::showStatsPanel, "stats", nullptr},
      {&MenuController::showLevelsSelectionPanel, "level", "Start new game"},
  };
  for (const Case& c : cases) {
    // Events and plays pile up over the whole loop, so each row compares with the counts taken
    // just before its own call.
    const size_t events = analytics.events().size();
    const int forward = plays("ForwardButtonClick");
    (hub().*c.open)();
    // Nothing closes the previous row's panel, so from the second row on this also proves that an
    // opening hides the panel before it.
    EXPECT_EQ(shown(), c.panel);
    EXPECT_EQ(plays("ForwardButtonClick"), forward + 1) << c.panel;
    if (c.event) {
      // Fatal on purpose: the next line reads the last event, which must exist and belong to this
      // opening.
      ASSERT_EQ(analytics.events().size(), events + 1) << c.panel << " " << analytics.last();
      EXPECT_EQ(analytics.events().back().name, c.event);
    } else {
      EXPECT_EQ(analytics.events().size(), events) << c.panel;
    }
    frames(20);  // past the pools' minimum interval
  }
  EXPECT_EQ(settings.GetString("Mode"), "VSAI");
}

TEST_F(MenuControllerTest, PlayButtonThenLeavingTheModelPanelOpensTheLevelSelection) {
  openMenu();
  // The argument is remembered in "prevPanel" and decides what closing the model panel does:
  // "playBtn" goes on to the level selection, "modelBtn" goes back to the bare hub.
  hub().showModelSelectionPanel("playBtn");
  EXPECT_EQ(shown(), "model");
  EXPECT_EQ(settings.GetString("prevPanel"), "playBtn");
  ModelSelectionController::instance()->hide();
  EXPECT_EQ(shown(), "level");
  // The play route is used up once taken. With "modelBtn" stored, the next close of the model
  // panel no longer leads to the level selection.
  EXPECT_EQ(settings.GetString("prevPanel"), "modelBtn");
  EXPECT_EQ(settings.GetString("Mode"), "VSAI");
  // A later hide of the model panel, from another opening, stays quiet.
  hub().showSettingPanel();
  EXPECT_EQ(shown(), "settings");
}

TEST_F(MenuControllerTest, ModelButtonReturnsToTheHub) {
  openMenu();
  hub().showModelSelectionPanel("modelBtn");
  ModelSelectionController::instance()->hide();
  EXPECT_EQ(shown(), "");
}

// Only closing a model panel that was shown goes on to the level selection: on a fresh install
// ("prevPanel" never written, so it reads "playBtn") the settings button opens settings.
TEST_F(MenuControllerTest, FreshInstallSettingsButtonOpensSettingsNotTheShuffle) {
  openMenu();
  // A precondition, not a result: if opening the menu wrote this key, the test would no longer
  // cover the default value.
  ASSERT_FALSE(settings.HasKey("prevPanel"));
  hub().showSettingPanel();
  EXPECT_EQ(shown(), "settings");
  // The level selection route stores a mode, so a missing key shows that it was not passed through
  // even briefly.
  EXPECT_FALSE(settings.HasKey("Mode"));
}

TEST_F(MenuControllerTest, DecorPressedTwiceKeepsItsPopupLongEnoughToReadAfterTheSecondPress) {
  openMenu();
  MenuController& m = hub();
  m.showDecor();
  EXPECT_TRUE(m.popupImageDecor->activeSelf());
  EXPECT_EQ(m.decorButtonAnimator->currentState(), "BottomComingSoon");
  seconds(0.6);
  m.showDecor();
  // With a hold of 2 seconds, the first press would end at 2.0 and the second, made at 0.6, at
  // 2.6. This wait reaches 2.4, where only a hold restarted by the second press keeps the popup
  // up; the next 0.3 seconds reach 2.7, just past its end.
  seconds(MenuController::kComingSoonSeconds - 0.2);  // past the first press's own hold
  EXPECT_GE(MenuController::kComingSoonSeconds, 2.0);
  EXPECT_TRUE(m.popupImageDecor->activeSelf());
  EXPECT_TRUE(m.decorButtonAnimator->enabled());
  seconds(0.3);
  EXPECT_FALSE(m.popupImageDecor->activeSelf());
  EXPECT_FALSE(m.decorButtonAnimator->enabled());
  EXPECT_EQ(analytics.events().back().name, "Decor");
  // The two coming-soon popups are separate objects, so pressing one button must leave the other's
  // popup hidden.
  EXPECT_FALSE(m.popupImageEvents->activeSelf());
}

// The exit and rate-us windows ask one question each: every answer, pressed by its own path,
// does what its label says; all but Quit close their window (Quit leaves the game instead).
TEST_F(MenuControllerTest, QuestionWindowsAnswerByTheirOwnButtons) {
  struct Case {
    const char* answer;
    bool exitWindow;
    const char* path;  // under the window's root
    bool quits;
    bool opensStore;
  };
  // The quit row stands last so that the rows before it can expect no quit request without
  // resetting the device between them.
  const Case cases[] = {
      {"stay", true, "Container/Frame/Body/StayRow/StayButton", false, false},
      {"later", false, "Container/Frame/Body/Later/LaterButton", false, false},
      {"rate now", false, "Container/Frame/Body/Rate/RateButton", false, true},
      {"quit", true, "Container/Frame/Body/QuitRow/QuitButton", true, false},
  };
  openMenu();
  // Requests are still recorded while opening is switched off, so the store link can be counted
  // without leaving the test.
  device.setURLOpeningEnabled(false);
  ExitController* exit = ExitController::instance();
  RateUsController* rate = RateUsController::instance();
  EXPECT_NE(rate->gameObject()->Find("Container/Frame/Body/Stars/Stars"), nullptr) << "the rate-us window's stars";
  EXPECT_EQ(exit->gameObject()->Find("Container/Frame/Body/Stars"), nullptr) << "the exit window has no picture row";
  for (const Case& c : cases) {
    if (c.exitWindow) exit->display();
    else rate->display();
    engine::GameObject* window = c.exitWindow ? exit->gameObject() : rate->gameObject();
    engine::GameObject* container = c.exitWindow ? exit->containerGO.get() : rate->containerGO.get();
    ASSERT_NE(container, nullptr) << c.answer;
    EXPECT_TRUE(container->activeSelf()) << c.answer;
    engine::GameObject* button = window->Find(c.path);
    ASSERT_NE(button, nullptr) << c.path;
    const size_t urls = device.requestedURLs().size();
    press(button->GetComponent<engine::Button>());
    // One flag serves both checks: quitting leaves the window up and raises the request, while the
    // other answers close the window and raise none.
    EXPECT_EQ(container->activeSelf(), c.quits) << c.answer;
    EXPECT_EQ(device.quitRequested(), c.quits) << c.answer;
    EXPECT_EQ(device.requestedURLs().size(), urls + (c.opensStore ? 1 : 0)) << c.answer;
  }
}

TEST_F(MenuControllerTest, ExitPanelQuitsThroughTheDevice) {
  openMenu();
  hub().showExitPanel();
  // Calls the handler directly, so this holds even if the quit button's place in the scene
  // changes.
  ExitController::instance()->ExitGame();
  EXPECT_TRUE(device.quitRequested());
}

}  // namespace
