/*
 * Runs the free-mode menu by switching its panels on and off, storing the player's choices in the
 * settings and starting scene loads. bind() has to hand over the panels and controls before
 * Start() fills them from the settings; after that, control arrives through the operations
 * registered in the inspector block at the end, which buttons name as text such as
 * "MenuManager.Play". Choosing a mode goes through playCutScene(), which either loads a scene
 * behind the loading bar or opens the level grid. The flag gridFromModePanel remembers where that
 * grid was opened from, so that closing it leads back there.
 */
#include "freemode/MenuManager.h"

#include "ads/GameAdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "freemode/MenuHandles.h"
#include "freemode/SplashScreen.h"
#include "freemode/dataController.h"
#include "freemode/openLevelSelectionPanel.h"
#include "freemode/soundManager.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"
#include "platform/TextLimit.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
// Stands in both when no name is stored and when the stored one is empty. The front panel builds
// its name label with the same text, so change the two together.
constexpr const char* kDefaultName = "Profile 1";
// Store pages opened from the settings panel.
constexpr const char* kGamePage = "https://velmora.games/store/velmora";
constexpr const char* kMakerPage = "https://velmora.games/store";

// Panels are weak handles, so one that is unbound or already destroyed is skipped without an
// error.
void show(const MenuManager::Panel& p, bool on) {
  if (auto* g = p.get()) g->SetActive(on);
}
using S = soundManager;
}  // namespace

void MenuManager::bind(const MenuHandles& h) {
  MainMenuPanel = h.main;
  SettingsPanel = h.settings;
  ExitPanel = h.exit;
  LoadingPanel = h.loading;
  ProfileSelectionPanel = h.profile;
  ModeSelectionPanel = h.mode;
  chapterSelectionPanel = h.chapters;
  enterNameFirstPanel = h.enterName;
  UserName = h.userName;
  enterName = h.nameInput;
  musicSlider = h.music;
  sfxSlider = h.sfx;
  // One loading bar fills two fields: LoadYourAsyncScene() moves it through progressBar, while
  // loadWithBar() hands it to the loading routine through Slider.
  progressBar = h.loadingBar;
  Slider = h.loadingBar;
}

void MenuManager::Awake() { instance = this; }

// Fills the bound controls from the settings, so bind() must have run by now; a control that is
// not there is passed over.
void MenuManager::Start() {
  engine::World::current().setTimeScale(1.0f);
  instance = this;
  auto& p = prefs();
  // A name can be stored but empty, in which case the fallback of GetString does not apply; the
  // next line therefore checks for empty again before showing it.
  const std::string name = platform::boundedText(p.GetString("PlayerName", kDefaultName), platform::kNameChars);
  if (auto* t = UserName.get()) t->text = name.empty() ? kDefaultName : name;
  // The defaults are written only where a key is absent, so a returning player's choices survive
  // each visit to the menu.
  if (!p.HasKey("new_user")) p.SetInt("new_user", 0);
  if (!p.HasKey("selectedProfilePic")) p.SetInt("selectedProfilePic", 0);
  if (!p.HasKey("selectedCharacter")) p.SetInt("selectedCharacter", 1);
  // Tests that the key exists, not that the name has text: a player who closed the prompt with an
  // empty field has a stored name and is not asked again.
  if (p.HasKey("PlayerName")) {
    if (auto* f = enterName.get()) f->text = name;
  } else {
    // A player who never gave a name is asked once, before the menu.
    show(enterNameFirstPanel, true);
  }
  if (openLevelSelectionPanel::instance.registeredObject()) show(chapterSelectionPanel, true);
  // The sliders take the stored volumes without notifying, so that filling them in does not count
  // as a change made by the player.
  if (dataController* d = dataController::instance.get()) {
    if (auto* s = musicSlider.get()) s->setValueWithoutNotify(d->getMusicValue());
    if (auto* s = sfxSlider.get()) s->setValueWithoutNotify(d->getSfxValue());
  }
  soundManager::playMusic(true);
  if (GameAdsController* ads = GameAdsController::instance.get()) {
    ads->showbanner();
    ads->showInterstitial();
  }
}

// Leaves LoadingPanel out, because LoadYourAsyncScene() shows that one right after this call.
void MenuManager::hideAllPanels() {
  for (Panel* panel : {&MainMenuPanel, &SettingsPanel, &ExitPanel, &ProfileSelectionPanel, &ModeSelectionPanel,
                       &chapterSelectionPanel, &enterNameFirstPanel})
    show(*panel, false);
}

// Leads from the front panel to the choice of mode; nothing is loaded until playCutScene() gets
// the chosen mode.
void MenuManager::Play() {
  for (Panel* panel : {&MainMenuPanel, &ExitPanel, &SettingsPanel, &ProfileSelectionPanel, &chapterSelectionPanel})
    show(*panel, false);
  show(ModeSelectionPanel, true);
  S::play(&S::selectButtonClick);
}

// Clears the menu, shows the loading panel and leaves the rest to the splash screen's coroutine,
// which gets the bar, the timing and the scene position. playCutScene() passes 2 for free mode and
// 3 for the other modes.
void MenuManager::loadWithBar(int position) {
  for (Panel* panel : {&MainMenuPanel, &ExitPanel, &SettingsPanel, &ProfileSelectionPanel, &chapterSelectionPanel,
                       &ModeSelectionPanel})
    show(*panel, false);
  show(LoadingPanel, true);
  StartCoroutine(SplashScreen::loadingRoutine(Slider, MaxTime, MaxTime + 0.1f, position));
}

void MenuManager::playCutScene(const std::string& name) {
  // The mode is stored before any branch, so it is in the settings whichever way the method
  // leaves.
  prefs().SetString("Mode", name);
  if (name == "freeMode") {
    loadWithBar(2);
    return;
  }
  // A missing key counts as 1, so the level grid below opens only when some other value has been
  // stored. For example, a mode other than "freeMode" with no "skipCutScene" key loads position 3.
  if (prefs().GetInt("skipCutScene", 1) == 1) {
    loadWithBar(3);
    return;
  }
  for (Panel* panel : {&MainMenuPanel, &ExitPanel, &SettingsPanel, &ProfileSelectionPanel}) show(*panel, false);
  show(chapterSelectionPanel, true);
  show(ModeSelectionPanel, false);
  show(LoadingPanel, false);
  // Makes closelevelSelectionPanel() return to the mode panel, from which the grid was opened
  // here.
  gridFromModePanel = true;
}

// Loads at once, without the loading panel or its coroutine.
void MenuManager::playMiniGame() { engine::World::current().LoadScene(4); }

void MenuManager::closeModeSelctionPanel() {
  show(MainMenuPanel, true);
  for (Panel* panel : {&ModeSelectionPanel, &ExitPanel, &SettingsPanel, &ProfileSelectionPanel, &chapterSelectionPanel})
    show(*panel, false);
}

// Opens the same level grid as playCutScene(), but clears the flag so that closing it returns to
// the main menu.
void MenuManager::openChapterSelectionPanel() {
  for (Panel* panel : {&MainMenuPanel, &ExitPanel, &SettingsPanel, &ProfileSelectionPanel, &ModeSelectionPanel})
    show(*panel, false);
  show(chapterSelectionPanel, true);
  gridFromModePanel = false;
  S::play(&S::selectButtonClick);
}

// Opens on top of whatever is showing, since no other panel is hidden; closeProfilePanel() can
// therefore just take it away again.
void MenuManager::openProfileSelectionPanel() {
  show(ProfileSelectionPanel, true);
  S::play(&S::forwardButtonClick);
}

// Only the setting changes here; no picture is redrawn by this method.
void MenuManager::selectProfilePic(int index) { prefs().SetInt("selectedProfilePic", index); }

void MenuManager::makeEditTextInteractable() {
  if (auto* f = enterName.get()) f->interactable = true;
}
void MenuManager::makeEditTextNonInteractable() {
  if (auto* f = enterName.get()) f->interactable = false;
}

// Without an input field the name is stored as empty. An empty name also blanks the label, which
// closeEnterNameFirst() then fills with the default.
void MenuManager::saveNameInPref() {
  const std::string name = enterName.get() ? enterName->text : std::string();
  prefs().SetString("PlayerName", name);
  if (auto* t = UserName.get()) t->text = name;
}

void MenuManager::closeEnterNameFirst() {
  saveNameInPref();
  // Reads back what was just saved, so the save has to come first. Only the label gets the
  // default: the stored name stays empty, and its key is enough to keep Start() from asking again.
  if (prefs().GetString("PlayerName").empty())
    if (auto* t = UserName.get()) t->text = kDefaultName;
  show(ProfileSelectionPanel, false);
  show(enterNameFirstPanel, false);
  S::play(&S::selectButtonClick);
}

// Also brings the main menu back and makes no sound, unlike closeProfilePanel(), which leaves the
// panels beneath as they are.
void MenuManager::closeProfileSelectionPanel() {
  show(MainMenuPanel, true);
  show(ProfileSelectionPanel, false);
}

void MenuManager::closeProfilePanel() {
  show(ProfileSelectionPanel, false);
  S::play(&S::selectButtonClick);
}

// Despite its name, this only hides the first name prompt.
void MenuManager::openLevelSelectionpanel() { show(enterNameFirstPanel, false); }
// Despite its name, this shows the level grid and hides nothing.
void MenuManager::closeCharacterSelectionPanel() { show(chapterSelectionPanel, true); }

// Returns to where the grid was opened from: with the flag set the mode panel shows and the main
// menu stays hidden, otherwise the reverse. The flag is reset only after both panels have read it.
void MenuManager::closelevelSelectionPanel() {
  show(MainMenuPanel, !gridFromModePanel);
  show(ModeSelectionPanel, gridFromModePanel);
  show(chapterSelectionPanel, false);
  gridFromModePanel = false;
  S::play(&S::backButtonClick);
}

// Goes one step back, to the level grid. The flag is left alone, so closing the grid afterwards
// still finds the right panel.
void MenuManager::closeSubChaptersSelectionPanel() {
  show(MainMenuPanel, false);
  show(chapterSelectionPanel, true);
  S::play(&S::backButtonClick);
}

void MenuManager::hideCharacterSelectionPanel() { show(MainMenuPanel, true); }

void MenuManager::showExitPanel() {
  show(ExitPanel, true);
  S::play(&S::forwardButtonClick);
}
void MenuManager::hideExitPanel() {
  show(ExitPanel, false);
  S::play(&S::backButtonClick);
}

void MenuManager::ExitGame() {
  S::play(&S::selectButtonClick);
  device().quit();
}

void MenuManager::showSettingsPanel() {
  show(SettingsPanel, true);
  S::play(&S::forwardButtonClick);
}
void MenuManager::hideSettingPanel() {
  show(SettingsPanel, false);
  S::play(&S::backButtonClick);
}

// The story pair only plays sounds; no panel changes.
void MenuManager::showStoryPanel() { S::play(&S::forwardButtonClick); }
void MenuManager::hideStoryPanel() { S::play(&S::backButtonClick); }

void MenuManager::RateUs() {
  S::play(&S::forwardButtonClick);
  device().openURL(kGamePage);
}
void MenuManager::More() {
  S::play(&S::forwardButtonClick);
  device().openURL(kMakerPage);
}

// Stores the volume before raising the event, so a listener that reads the setting sees the new
// value. The sound and the event follow even when there is no slider.
void MenuManager::setMusic() {
  if (auto* s = musicSlider.get()) prefs().SetFloat(dataController::MUSIC, s->value);
  S::play(&S::sliderSound);
  OnMusicOn.raise();
}

void MenuManager::setSfx() {
  if (auto* s = sfxSlider.get()) prefs().SetFloat(dataController::SOUND, s->value);
  S::play(&S::sliderSound);
  // Raised on every change of the effects slider, whatever its value, not only when the sound is
  // turned off.
  OnSfxOff.raise();
}

// Loads a scene by name in the same call, with no coroutine, unlike loadWithBar(), which takes a
// position.
void MenuManager::LoadYourAsyncScene(const std::string& scene) {
  hideAllPanels();
  show(LoadingPanel, true);
  // Scenes load within a frame here; the bar shows the finished load.
  if (auto* bar = progressBar.get()) bar->setValue(1.0f);
  engine::World::current().LoadScene(scene);
}

}  // namespace velmora::freemode

using velmora::freemode::MenuManager;
// The texts given to op() are what buttons refer to, as in "MenuManager.showExitPanel", so
// renaming one, even to mend a spelling such as "closeModeSelctionPanel", means changing each
// button that uses it. "setMusic" and "setSfx" are registered twice, the second time for the
// variants ending in From.
ENGINE_INSPECT(MenuManager) {
  cls.field("MainMenuPanel", &MenuManager::MainMenuPanel).required()
      .field("SettingsPanel", &MenuManager::SettingsPanel).required()
      .field("ExitPanel", &MenuManager::ExitPanel).required()
      .field("LoadingPanel", &MenuManager::LoadingPanel).required()
      .field("ProfileSelectionPanel", &MenuManager::ProfileSelectionPanel).required()
      .field("ModeSelectionPanel", &MenuManager::ModeSelectionPanel).required()
      .field("chapterSelectionPanel", &MenuManager::chapterSelectionPanel).required()
      .field("enterNameFirstPanel", &MenuManager::enterNameFirstPanel).required()
      .field("UserName", &MenuManager::UserName).required()
      .field("enterName", &MenuManager::enterName).required()
      .field("musicSlider", &MenuManager::musicSlider).required()
      .field("sfxSlider", &MenuManager::sfxSlider).required()
      .field("progressBar", &MenuManager::progressBar).required()
      .field("Slider", &MenuManager::Slider).required()
      .field("MaxTime", &MenuManager::MaxTime)
      .op("Play", &MenuManager::Play)
      .op("playCutScene", &MenuManager::playCutScene)
      .op("playMiniGame", &MenuManager::playMiniGame)
      .op("closeModeSelctionPanel", &MenuManager::closeModeSelctionPanel)
      .op("openChapterSelectionPanel", &MenuManager::openChapterSelectionPanel)
      .field("gridFromModePanel", &MenuManager::gridFromModePanel)
      .op("openProfileSelectionPanel", &MenuManager::openProfileSelectionPanel)
      .op("selectProfilePic", &MenuManager::selectProfilePic)
      .op("makeEditTextInteractable", &MenuManager::makeEditTextInteractable)
      .op("makeEditTextNonInteractable", &MenuManager::makeEditTextNonInteractable)
      .op("saveNameInPref", &MenuManager::saveNameInPref)
      .op("closeEnterNameFirst", &MenuManager::closeEnterNameFirst)
      .op("closeProfileSelectionPanel", &MenuManager::closeProfileSelectionPanel)
      .op("closeProfilePanel", &MenuManager::closeProfilePanel)
      .op("openLevelSelectionpanel", &MenuManager::openLevelSelectionpanel)
      .op("closeCharacterSelectionPanel", &MenuManager::closeCharacterSelectionPanel)
      .op("closelevelSelectionPanel", &MenuManager::closelevelSelectionPanel)
      .op("closeSubChaptersSelectionPanel", &MenuManager::closeSubChaptersSelectionPanel)
      .op("hideCharacterSelectionPanel", &MenuManager::hideCharacterSelectionPanel)
      .op("showExitPanel", &MenuManager::showExitPanel)
      .op("hideExitPanel", &MenuManager::hideExitPanel)
      .op("ExitGame", &MenuManager::ExitGame)
      .op("showSettingsPanel", &MenuManager::showSettingsPanel)
      .op("hideSettingPanel", &MenuManager::hideSettingPanel)
      .op("showStoryPanel", &MenuManager::showStoryPanel)
      .op("hideStoryPanel", &MenuManager::hideStoryPanel)
      .op("RateUs", &MenuManager::RateUs)
      .op("More", &MenuManager::More)
      .op("setMusic", &MenuManager::setMusic)
      .op("setSfx", &MenuManager::setSfx)
      .op("setMusic", &MenuManager::setMusicFrom)
      .op("setSfx", &MenuManager::setSfxFrom)
      .op("LoadYourAsyncScene", &MenuManager::LoadYourAsyncScene);
}
