/*
 * Shows the stored player name and age in two text fields and writes edits back. Filling the
 * fields also records the exact text shown, and confirming compares each entry with that record to
 * decide whether the store should change. While the component is enabled, a change of the stored
 * name refreshes both fields as well. Handles are weak and tested before use, so an unset field,
 * container or store is skipped.
 */
#include "menus/UserProfileController.h"

#include "engine/Inspector.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/ProfilePanel.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void UserProfileController::Awake() { _instance = this; }

void UserProfileController::Start() {
  _dataController = DataController::instance();
  _menuSoundController = MenuSoundController::instance();
}

void UserProfileController::OnEnable() {
  // The lambda captures this, and the listener is keyed by the same pointer so that OnDisable()
  // can remove it.
  DataController::userNameChanged.add(this, [this] { displayNameAndAge(); });
}

void UserProfileController::OnDisable() { DataController::userNameChanged.remove(this); }

void UserProfileController::bind(const ProfilePanel& p) {
  containerGO = p.container;
  _userName = p.name;
  _userAge = p.age;
  // The limits are set on the fields here, but closeUserSelectionPanel() measures the entries
  // again and does not rely on them.
  if (auto* f = _userName.get()) f->characterLimit = kNameLimit;
  if (auto* f = _userAge.get()) f->characterLimit = kAgeLimit;
  kit::onClick("ProfilePanel", p.close.get(), "UserProfileController.hide", this, &UserProfileController::hide);
  kit::onClick("ProfilePanel", p.confirm.get(), "UserProfileController.closeUserSelectionPanel", this,
               &UserProfileController::closeUserSelectionPanel);
}

DataController* UserProfileController::store() {
  // Looks the store up again when the handle from Start() is empty; the result can still be null,
  // so callers test it.
  if (!_dataController.get()) _dataController = DataController::instance();
  return _dataController.get();
}

void UserProfileController::displayNameAndAge() {
  DataController* d = store();
  if (!d) return;
  // A stored value of any length or byte content shows cut to the field and as valid text.
  shownName_ = MenuText::display(d->userName(), kNameLimit);
  shownAge_ = MenuText::display(d->userAge(), kAgeLimit);
  if (auto* f = _userName.get()) {
    f->text = shownName_;
    f->refreshDisplay();
  }
  if (auto* f = _userAge.get()) {
    f->text = shownAge_;
    f->refreshDisplay();
  }
}

void UserProfileController::display() {
  // Fields are filled before the container goes active, so the panel does not open on old text.
  displayNameAndAge();
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void UserProfileController::hide() {
  if (auto* g = containerGO.get()) g->SetActive(false);
}

void UserProfileController::closeUserSelectionPanel() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // Both entries are copied out before anything is stored: a userNameChanged event raised during
  // the save would run displayNameAndAge() and overwrite the fields.
  const std::string name = _userName.get() ? _userName->text : std::string();
  const std::string age = _userAge.get() ? _userAge->text : std::string();
  DataController* d = store();
  if (d) {
    // An empty or over-long entry keeps the stored value, and so does an untouched field that
    // only shows a cut form of it.
    auto keep = [](const std::string& entry, const std::string& shown, const std::string& stored, int limit) {
      // True means the store is left alone. Length counts characters, not bytes. For example, a
      // stored name of 20 characters is shown as 16; left untouched, the entry equals the shown
      // text but not the stored one, so the long name survives.
      return entry.empty() || engine::utf8Length(entry) > static_cast<size_t>(limit) ||
             (entry == shown && shown != stored);
    };
    // Against the stored name itself, which the profile store hands out cut: an untouched field
    // keeps a long stored name as it is.
    if (!keep(name, shownName_, prefs().GetString("username", d->userName()), kNameLimit))
      d->setUserName(MenuText::display(name, kNameLimit));
    // The age is stored as text under the same test as the name, with no check for digits.
    if (!keep(age, shownAge_, d->userAge(), kAgeLimit)) d->setUserAge(MenuText::display(age, kAgeLimit));
  }
  // The panel closes even when an entry was turned down, and the old value then stays without a
  // message.
  hide();
}

}  // namespace velmora

using velmora::UserProfileController;
ENGINE_INSPECT(UserProfileController) {
  cls.field("_menuSoundController", &UserProfileController::_menuSoundController)
      .field("containerGO", &UserProfileController::containerGO).required()
      .field("_userName", &UserProfileController::_userName).required()
      .field("_userAge", &UserProfileController::_userAge).required()
      .field("_dataController", &UserProfileController::_dataController)
      .op("display", &UserProfileController::display)
      .op("hide", &UserProfileController::hide)
      .op("displayNameAndAge", &UserProfileController::displayNameAndAge)
      .op("closeUserSelectionPanel", &UserProfileController::closeUserSelectionPanel);
}
