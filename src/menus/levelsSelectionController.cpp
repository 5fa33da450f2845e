/*
 * Takes the player from opening the level panel to the loading of the match. Opening starts a
 * short entry routine that plays the panel animation and then triggers the card shuffle; the start
 * button closes the panel, brings up the loading display and loads the scene after a delay. Only
 * the entry routine's handle is kept, so closing the panel cancels a pending entry but not a load
 * under way.
 */
#include "menus/levelsSelectionController.h"

#include "engine/Inspector.h"
#include "engine/World.h"
#include "menus/LevelSelectionPanel.h"
#include "menus/LoadingController.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/SceneMngmtController.h"
#include "menus/UserProfileController.h"
#include "menus/cardsShuffling.h"
#include "profile/DataController.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void levelsSelectionController::Awake() { _instance = this; }

void levelsSelectionController::Start() {
  // The shuffle sits inside the hidden panel, so the scene hands it over; the rest is looked up.
  _menuSoundController = MenuSoundController::instance();
  if (!_loadingController.get()) _loadingController = LoadingController::instance();
  // cardsShuffling::instance() is set in that component's Awake(), so a handle already given by
  // bind() is kept and the lookup is just a fallback.
  if (!_cardsShuffling.get()) _cardsShuffling = cardsShuffling::instance();
  _sceneMngmtController = SceneMngmtController::instance();
}

void levelsSelectionController::bind(const LevelSelectionPanel& p) {
  containerGO = p.container;
  panelAnimator = p.panelAnimator;
  username = p.username;
  _cardsShuffling = p.shuffle;
  kit::onClick("LevelSelectionPanel", p.close.get(), "levelsSelectionController.hide", this,
               &levelsSelectionController::hide);
  kit::onClick("LevelSelectionPanel", p.startButton.get(), "levelsSelectionController.StartGame", this,
               &levelsSelectionController::StartGame);
}

void levelsSelectionController::display() {
  if (auto* t = username.get()) {
    // Without a store a placeholder name is shown. The cut uses the profile panel's limit of 16
    // characters, so both panels show the name alike.
    DataController* store = DataController::instance();
    t->text = MenuText::display(store ? store->userName() : std::string("User123"), UserProfileController::kNameLimit);
  }
  if (auto* g = containerGO.get()) g->SetActive(true);
  // A second opening starts one entry and one shuffle, never two side by side.
  if (entry_) StopCoroutine(entry_);
  entry_ = StartCoroutine(entry());
}

engine::Routine levelsSelectionController::entry() {
  if (auto* a = panelAnimator.get()) {
    a->setEnabled(true);
    a->Play("LevelSelectionEntry", 0, 0);
  }
  // Holds the shuffle back for a second after the animation starts; a hide() within that second
  // means show() is not called.
  co_await engine::Seconds(1.0);
  if (auto* s = _cardsShuffling.get()) s->show();
}

void levelsSelectionController::hide() {
  // Stops an entry still waiting, which would otherwise start the shuffle behind a closed panel. A
  // shuffle already started belongs to cardsShuffling's own handle.
  if (entry_) StopCoroutine(entry_);
  entry_ = {};
  if (auto* g = containerGO.get()) g->SetActive(false);
}

void levelsSelectionController::StartGame() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  // hide() stops only entry_, so it does not affect the load routine started below.
  hide();
  if (auto* l = _loadingController.get()) l->display();
  // The handle is not kept: once started, the load is not cancelled by hide() or by a new
  // display().
  StartCoroutine(loadMatch());
}

engine::Routine levelsSelectionController::loadMatch() {
  // Leaves the loading display up for 3.5 seconds before the scene changes.
  co_await engine::Seconds(3.5);
  // The scene is found by this path string, so renaming the scene means changing it here too.
  engine::World::current().LoadScene("Velmora/Scene/Game1");
}

}  // namespace velmora

using velmora::levelsSelectionController;
ENGINE_INSPECT(levelsSelectionController) {
  cls.field("_menuSoundController", &levelsSelectionController::_menuSoundController)
      .field("containerGO", &levelsSelectionController::containerGO).required()
      .field("panelAnimator", &levelsSelectionController::panelAnimator).required()
      .field("username", &levelsSelectionController::username).required()
      .field("_loadingController", &levelsSelectionController::_loadingController).required()
      .field("_cardsShuffling", &levelsSelectionController::_cardsShuffling).required()
      .field("_sceneMngmtController", &levelsSelectionController::_sceneMngmtController)
      .op("display", &levelsSelectionController::display)
      .op("hide", &levelsSelectionController::hide)
      .op("StartGame", &levelsSelectionController::StartGame);
}
