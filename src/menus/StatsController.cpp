/*
 * Drives the statistics panel. bind() takes the widgets and wires the buttons, Start() sets the
 * milestone bar and swaps the pictures of the milestones already reached, and display() rewrites
 * the three counts on each opening. Binding has to come before Start(), which otherwise finds no
 * bar or pictures to update. The milestone pop-ups share one list, and showing one first hides
 * them all, so at most one is open.
 */
#include "menus/StatsController.h"

#include "engine/Inspector.h"
#include "menus/MenuSound.h"
#include "menus/StatsPanel.h"
#include "scenes/kit/Buttons.h"

namespace velmora {

void StatsController::Awake() { _instance = this; }

void StatsController::bind(const StatsPanel& p) {
  containerGO = p.container;
  _levels = p.played;
  wins = p.won;
  _failed = p.lost;
  rewardsSlider = p.progress;
  // Assigning replaces the whole list, so binding again leaves no handles of an earlier panel
  // behind.
  rewardsAlerts.assign(p.alerts.begin(), p.alerts.end());
  lockImages.assign(p.milestones.begin(), p.milestones.end());
  lockBGImages.assign(p.milestoneBackgrounds.begin(), p.milestoneBackgrounds.end());
  kit::onClick("StatsPanel", p.close.get(), "StatsController.hide", this, &StatsController::hide);
  for (size_t m = 0; m < p.milestoneButtons.size(); ++m) {
    // Each handler captures its own copy of the index, which therefore stays right after the loop
    // has moved on.
    const int milestone = static_cast<int>(m);
    kit::onClick("StatsPanel", p.milestoneButtons[m].get(), "StatsController.showRewards", this,
                 [milestone](StatsController& c) { c.showRewards(milestone); }, {milestone});
  }
  for (auto& ok : p.alertButtons)
    kit::onClick("StatsPanel", ok.get(), "StatsController.HideRewardsAlerts", this, &StatsController::HideRewardsAlerts);
}

// Looks the data up again whenever the weak handle is empty, so it need not exist when this
// component starts. The result can still be null, and callers check for that.
DataController* StatsController::store() {
  if (!_dataController.get()) _dataController = DataController::instance();
  return _dataController.get();
}

void StatsController::Start() {
  _menuSoundController = MenuSoundController::instance();
  DataController* d = store();
  const int n = d ? d->levels() : 0;
  // The bar is set without notifying, so its change handlers do not take this for a player's move.
  if (auto* s = rewardsSlider.get()) s->setValueWithoutNotify(static_cast<float>(n));
  const int marks[] = {10, 20, 30};
  for (size_t m = 0; m < 3; ++m) {
    // A milestone counts as reached at its exact number: with 20 matches the first two pictures
    // change and the third stays locked.
    if (n < marks[m]) continue;
    if (m < lockImages.size())
      if (auto* img = lockImages[m].get()) img->sprite = unlockSprite;
    if (m < lockBGImages.size())
      if (auto* img = lockBGImages[m].get()) img->sprite = unlockBGSprite;
  }
}

void StatsController::display() {
  // hide() leaves the pop-ups as they are, so one left open last time is closed here before the
  // panel shows.
  HideRewardsAlerts();
  if (auto* g = containerGO.get()) g->SetActive(true);
  if (DataController* d = store()) {
    // Without data the texts keep what they last showed.
    if (auto* t = _levels.get()) t->text = std::to_string(d->levels());
    if (auto* t = wins.get()) t->text = std::to_string(d->wins());
    if (auto* t = _failed.get()) t->text = std::to_string(d->failed());
  }
}

void StatsController::hide() {
  playMenuSound(_menuSoundController, MenuAudioLibrary::BackwardButtonCLick);
  if (auto* g = containerGO.get()) g->SetActive(false);
}

void StatsController::showRewards(int rewards) {
  playMenuSound(_menuSoundController, MenuAudioLibrary::ForwardButtonClick);
  HideRewardsAlerts();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. An index out of range still clicks and closes the open pop-up, but opens nothing.
  if (rewards >= 0 && static_cast<size_t>(rewards) < rewardsAlerts.size())
    if (auto* g = rewardsAlerts[static_cast<size_t>(rewards)].get()) g->SetActive(true);
}

void StatsController::HideRewardsAlerts() {
  for (auto& a : rewardsAlerts)
    if (auto* g = a.get()) g->SetActive(false);
}

}  // namespace velmora

using velmora::StatsController;
ENGINE_INSPECT(StatsController) {
  cls.field("_menuSoundController", &StatsController::_menuSoundController)
      .field("containerGO", &StatsController::containerGO).required()
      .field("_dataController", &StatsController::_dataController)
      .field("_levels", &StatsController::_levels).required()
      .field("__wins", &StatsController::wins).required()
      .field("_failed", &StatsController::_failed).required()
      .field("unlockSprite", &StatsController::unlockSprite)
      .field("unlockBGSprite", &StatsController::unlockBGSprite)
      .field("rewardsSlider", &StatsController::rewardsSlider).required()
      .field("rewardsAlerts", &StatsController::rewardsAlerts)
      .field("lockImages", &StatsController::lockImages)
      .field("lockBGImages", &StatsController::lockBGImages)
      .op("display", &StatsController::display)
      .op("hide", &StatsController::hide)
      .op("showRewards", &StatsController::showRewards)
      .op("HideRewardsAlerts", &StatsController::HideRewardsAlerts);
}
