/*
 * Opens and closes the exit question and quits the application when the player accepts. The
 * buttons are wired in bind, and both close and decline lead to hide, so dismissing the window and
 * choosing to stay are the same action. Showing and hiding only switch the container, so the panel
 * is built once and reused.
 */
#include "menus/ExitController.h"

#include "engine/Inspector.h"
#include "menus/ExitPanel.h"
#include "menus/MenuSound.h"
#include "profile/Prefs.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void ExitController::Awake() { _instance = this; }

// The sound controller is looked up in Start rather than Awake, after this object has registered
// itself as the instance.
void ExitController::Start() { _menuSoundController = MenuSoundController::instance(); }

void ExitController::bind(const ExitPanel& panel) {
  containerGO = panel.container;
  kit::onClick("ExitPanel", panel.close.get(), "ExitController.hide", this, &ExitController::hide);
  kit::onClick("ExitPanel", panel.accept.get(), "ExitController.ExitGame", this, &ExitController::ExitGame);
  kit::onClick("ExitPanel", panel.decline.get(), "ExitController.hide", this, &ExitController::hide);
}

void ExitController::display() {
  if (auto* g = containerGO.get()) g->SetActive(true);
}

void ExitController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

// The click is requested before the quit call, since nothing after that call can be relied on to
// be heard.
void ExitController::ExitGame() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  device().quit();
}

}  // namespace velmora

using velmora::ExitController;
ENGINE_INSPECT(ExitController) {
  cls.field("_menuSoundController", &ExitController::_menuSoundController)
      .field("containerGO", &ExitController::containerGO).required()
      .op("display", &ExitController::display)
      .op("hide", &ExitController::hide)
      .op("ExitGame", &ExitController::ExitGame);
}
