/*
 * Connects two volume sliders and two link buttons to the stored settings and the device. display
 * copies the stored volumes into the sliders, and a slider change travels back through soundChange
 * or musicChange to the DataController. Both links go through open, which reports failure in the
 * panel's notice. bind has to run before the controls have an effect; the container, slider and
 * notice handles are weak and are checked at each use.
 */
#include "menus/SettingsController.h"

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "menus/MenuSound.h"
#include "menus/SettingsPanel.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void SettingsController::Awake() { _instance = this; }

void SettingsController::Start() {
  _dataController = DataController::instance();
  _menuSoundController = MenuSoundController::instance();
}

void SettingsController::bind(const SettingsPanel& p) {
  containerGO = p.container;
  soundSlider = p.sfx;
  musicSlider = p.music;
  notice = p.notice;
  kit::onClick("SettingsPanel", p.close.get(), "SettingsController.hide", this, &SettingsController::hide);
  kit::onClick("SettingsPanel", p.rateUs.get(), "SettingsController.RateUs", this, &SettingsController::RateUs);
  kit::onClick("SettingsPanel", p.moreGames.get(), "SettingsController.MoreGames", this, &SettingsController::MoreGames);
  // The handlers read the slider themselves; the value each change passes along is not needed.
  engine::Weak<SettingsController> self(this);
  if (p.sfx)
    p.sfx->onValueChanged.add("SettingsController.soundChange", {}, std::function<void(float)>([self](float) {
                                // The listener holds a weak handle, so a slider that outlives this
                                // controller calls nothing.
                                if (auto* c = self.get()) c->soundChange();
                              }));
  if (p.music)
    p.music->onValueChanged.add("SettingsController.musicChange", {}, std::function<void(float)>([self](float) {
                                  if (auto* c = self.get()) c->musicChange();
                                }));
}

// Looks the controller up again while the handle is empty, so display works before Start has run.
// The result can still be null, and callers check it.
DataController* SettingsController::store() {
  if (!_dataController.get()) _dataController = DataController::instance();
  return _dataController.get();
}

void SettingsController::display() {
  if (DataController* d = store()) {
    // Moving a slider to the stored value is not the player's change: no sound, no write.
    if (auto* s = soundSlider.get()) s->setValueWithoutNotify(d->sfxVolume());
    if (auto* s = musicSlider.get()) s->setValueWithoutNotify(d->musicVolume());
  }
  // Clears a failure message left from an earlier visit before the panel becomes visible.
  if (auto* t = notice.get()) t->text.clear();
  if (auto* g = containerGO.get()) g->SetActive(true);
}

// Nothing is saved here: each slider change has already been passed to the DataController.
void SettingsController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

void SettingsController::soundChange() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::Slider);
  // Without a slider or a DataController the sound has been asked for, but no volume is stored.
  if (DataController* d = store(); d && soundSlider.get()) d->sfxVolume(soundSlider->value);
}

void SettingsController::musicChange() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::Slider);
  if (DataController* d = store(); d && musicSlider.get()) d->musicVolume(musicSlider->value);
}

void SettingsController::open(const std::string& url) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // The platform hands the address to the system's opener; no shell ever sees it.
  // A page that does not open is said on the panel, so the tap is not left without an answer.
  const bool opened = device().openURL(url);
  if (!opened) engine::logWarning("settings: could not open ", url);
  // A page that opens empties the notice, so an older failure does not stay beside a success.
  if (auto* t = notice.get()) t->text = opened ? std::string() : std::string(kCouldNotOpen);
}

// Also bound to the rate-us panel's accept button, so that button's click sound and failure notice
// come from here.
void SettingsController::RateUs() { open(rateUsUrl); }

void SettingsController::MoreGames() { open(moreGamesUrl); }

}  // namespace velmora

using velmora::SettingsController;
ENGINE_INSPECT(SettingsController) {
  cls.field("containerGO", &SettingsController::containerGO).required()
      .field("_dataController", &SettingsController::_dataController)
      .field("_menuSoundController", &SettingsController::_menuSoundController)
      .field("soundSlider", &SettingsController::soundSlider).required()
      .field("musicSlider", &SettingsController::musicSlider).required()
      .field("rateUsUrl", &SettingsController::rateUsUrl)
      .field("moreGamesUrl", &SettingsController::moreGamesUrl)
      .op("display", &SettingsController::display)
      .op("hide", &SettingsController::hide)
      .op("soundChange", &SettingsController::soundChange)
      .op("musicChange", &SettingsController::musicChange)
      .op("RateUs", &SettingsController::RateUs)
      .op("MoreGames", &SettingsController::MoreGames);
}
