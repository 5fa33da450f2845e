/*
 * Fills and shows the versus screen that covers the wait for the match. The panel's handles arrive
 * through bind, and Start looks up the data store and the shuffle. After that, display combines
 * the stored opponent index with the shuffle's art and names, then passes the opponent on to the
 * match prefetch. A handle that is not set is skipped, so that part of the screen keeps what it
 * was built with.
 */
#include "menus/LoadingController.h"

#include "engine/Inspector.h"
#include "match/MatchPrefetch.h"
#include "menus/LoadingPanel.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/UserProfileController.h"
#include "menus/cardsShuffling.h"

namespace velmora {

void LoadingController::Awake() { _instance = this; }

void LoadingController::Start() {
  // A reference that is already set is kept; the lookup just fills a gap.
  if (!_dataController.get()) _dataController = DataController::instance();
  if (!_cardsShuffling.get()) _cardsShuffling = cardsShuffling::instance();
}


void LoadingController::bind(const LoadingPanel& p) {
  containerGO = p.container;
  VSPanelAnimator = p.animator;
  _selectedAvatarimage = p.opponentImage;
  AvatarName = p.opponentName;
  userName = p.playerName;
}

void LoadingController::display() {
  StartCoroutine(sound());
  if (auto* g = containerGO.get()) g->SetActive(true);
  if (auto* a = VSPanelAnimator.get()) {
    a->setEnabled(true);
    a->Play("VSPanel", 0, 0);
  }
  // Falls back to the shared store when display runs before Start has filled the field.
  DataController* store = _dataController.get() ? _dataController.get() : DataController::instance();
  if (cardsShuffling* s = _cardsShuffling.get()) {
    // The stored index comes from the shuffle; one from a damaged store falls back to the first.
    int k = store ? store->selectedAIavatar() : 0;
    // With 8 sprites, 7 stays 7, while 8 and -1 both become 0. The sign is tested before the cast,
    // because -1 as a size_t would be a huge number.
    size_t i = k >= 0 && static_cast<size_t>(k) < s->avatarSprites.size() ? static_cast<size_t>(k) : 0;
    // Index 0 needs this second check too, since the sprite list may be empty.
    if (auto* img = _selectedAvatarimage.get(); img && i < s->avatarSprites.size()) img->sprite = s->avatarSprites[i];
    if (auto* t = AvatarName.get(); t && i < s->avatarNames.size()) t->text = s->avatarNames[i];
  }
  if (auto* t = userName.get())
    t->text = MenuText::display(store ? store->userName() : std::string("User123"), UserProfileController::kNameLimit);
  // The panel shows for seconds before the match loads: long enough for the workers to raster
  // the match's background, the model and the dressing screen, so its first frames draw cached.
  RivalLook rival;
  // Read back from the image after it was set above, so the prefetch rasters the picture that is
  // on screen.
  if (auto* img = _selectedAvatarimage.get()) rival.avatar = img->sprite;
  if (store) rival.name = store->selectedAIName();
  prefetchMatchOpening(rival);
}

engine::Routine LoadingController::sound() {
  co_await engine::Seconds(1.7);
  playMenuSound({}, MenuAudioLibrary::VSPanel);
}

void LoadingController::hide() {
  if (auto* g = containerGO.get()) g->SetActive(false);
  if (auto* a = VSPanelAnimator.get()) a->setEnabled(false);
}

}  // namespace velmora

using velmora::LoadingController;
ENGINE_INSPECT(LoadingController) {
  // The data store is the one field not marked required, as both Start and display can find it
  // themselves.
  cls.field("containerGO", &LoadingController::containerGO).required()
      .field("VSPanelAnimator", &LoadingController::VSPanelAnimator).required()
      .field("_cardsShuffling", &LoadingController::_cardsShuffling).required()
      .field("_dataController", &LoadingController::_dataController)
      .field("_selectedAvatarimage", &LoadingController::_selectedAvatarimage).required()
      .field("AvatarName", &LoadingController::AvatarName).required()
      .field("userName", &LoadingController::userName).required()
      .op("display", &LoadingController::display)
      .op("hide", &LoadingController::hide);
}
