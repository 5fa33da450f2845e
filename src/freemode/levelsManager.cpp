/*
 * Runs the level grid on three stored numbers: the coins, the highest opened level and the
 * selected level. Start fills in absent values and then calls refresh, which draws the coin
 * figure, the selection and the locks from the store. A press on an opened level stores it as
 * selected and loads the game scene shortly after; a press on a locked one shows the toast and
 * changes no stored value.
 */
#include "freemode/levelsManager.h"

#include <algorithm>

#include "ads/GameAdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "freemode/FreeKeys.h"
#include "freemode/FreeProgress.h"
#include "freemode/LevelGridPanel.h"
#include "freemode/MenuManager.h"
#include "freemode/soundManager.h"
#include "menus/CheckIfTestBuild.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {

void levelsManager::bind(const LevelGridHandles& h) {
  subChaptersButtons = h.backgrounds;
  subChaptersButtonsLocks = h.locks;
  coins = h.coins;
  loadingPanel = h.loadingPanel;
  toastmessage = h.toast;
  // Each button passes its own position in the list as the level number, so the order of the
  // buttons must match the order of the locks and backgrounds.
  for (size_t i = 0; i < h.buttons.size(); ++i)
    if (auto* b = h.buttons[i].get()) b->onClick.add("levelsManager.PlayGamesss", {static_cast<int>(i)}, this);
}

void levelsManager::Awake() { instance = this; }

void levelsManager::Start() {
  instance = this;
  auto& p = prefs();
  CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  // The test-build values go in before the ordinary defaults. Each write checks HasKey, so the
  // zeros below don't overwrite them and progress already stored is kept.
  if (flag && flag->testBuild) {
    if (!p.HasKey(FreeKeys::chapters)) p.SetInt(FreeKeys::chapters, 6);
    if (!p.HasKey(FreeKeys::subChapters)) p.SetInt(FreeKeys::subChapters, 30);
  }
  if (!FreeProgress::hasCoins()) FreeProgress::setCoins(1100);
  if (!p.HasKey(FreeKeys::chapters)) p.SetInt(FreeKeys::chapters, 0);
  if (!p.HasKey(FreeKeys::subChapters)) p.SetInt(FreeKeys::subChapters, 0);
  refresh();
}

void levelsManager::refresh() {
  const int balance = FreeProgress::coins(1100);
  // Zero is padded to six digits, while other balances are printed plainly: 50 shows as "50".
  if (auto* t = coins.get()) t->text = balance == 0 ? "000000" : std::to_string(balance);
  // A stored level below 0 counts as the first; 20 and above show on the last button.
  markSelected(std::clamp(prefs().GetInt(FreeKeys::selectedlevel, 0), 0, kLevelButtons - 1));
  // The opened count is also the index of the highest playable level: with 3 stored, locks 0 to 3
  // are hidden and 4 onwards are shown. PlayGamesss uses the same comparison, so change both
  // together.
  const int opened = prefs().GetInt(FreeKeys::subChapters, 0);
  for (size_t i = 0; i < subChaptersButtonsLocks.size(); ++i)
    if (auto* lock = subChaptersButtonsLocks[i].get()) lock->SetActive(opened < static_cast<int>(i));
}

// Every background is rewritten, which clears the earlier mark without remembering it. A position
// outside the list leaves them all unselected.
void levelsManager::markSelected(int position) {
  for (size_t i = 0; i < subChaptersButtons.size(); ++i)
    if (auto* img = subChaptersButtons[i].get())
      img->sprite = static_cast<int>(i) == position ? selectedBgChpter : unselectedBgChpter;
}

void levelsManager::PlayGamesss(int subChapter) {
  if (prefs().GetInt(FreeKeys::subChapters, 0) < subChapter) {
    ShowAndroidToastMessage(kLockedMessage);
  } else {
    markSelected(subChapter);
    if (MenuManager* menu = MenuManager::instance.get()) menu->hideAllPanels();
    if (auto* panel = loadingPanel.get()) panel->SetActive(true);
    // Must be stored before the game scene loads, because levels::Start reads this key to choose
    // its asset.
    prefs().SetInt(FreeKeys::selectedlevel, subChapter);
    // The 0.4 second delay leaves the loading panel on screen before the scene changes.
    Invoke([this] { playGame(); }, 0.4f);
    if (GameAdsController* ads = GameAdsController::instance.get()) ads->showInterstitial();
  }
  soundManager::play(&soundManager::selectButtonClick);
}

void levelsManager::playGame() { engine::World::current().LoadScene(2); }

void levelsManager::ShowAndroidToastMessage(const std::string& message) {
  auto* t = toastmessage.get();
  if (!t) return;
  // The text sits on the toast's first child, while the animator is on the toast itself. A missing
  // child or text still lets the animation play.
  if (auto* first = t->child(0))
    if (auto* text = first->GetComponent<engine::Text>()) text->text = message;
  if (auto* anim = t->GetComponent<engine::Animator>()) {
    anim->setEnabled(true);
    anim->Play("toastMessage");
  }
}

// The level argument is ignored. An existing "freeLevels" value is kept; it is written just when
// the key is absent.
void levelsManager::cutMoney(int) {
  if (!prefs().HasKey(FreeKeys::freeLevels)) prefs().SetInt(FreeKeys::freeLevels, 0);
  FreeProgress::setCoins(0);
  if (auto* t = coins.get()) t->text = "000000";
}

}  // namespace velmora::freemode

using velmora::freemode::levelsManager;
ENGINE_INSPECT(levelsManager) {
  cls.field("selectedBgChpter", &levelsManager::selectedBgChpter)
      .field("unselectedBgChpter", &levelsManager::unselectedBgChpter)
      .field("subChaptersButtons", &levelsManager::subChaptersButtons).required()
      .field("subChaptersButtonsLocks", &levelsManager::subChaptersButtonsLocks).required()
      .field("coins", &levelsManager::coins).required()
      .field("coinsForEachChapter", &levelsManager::coinsForEachChapter)
      .field("loadingPanel", &levelsManager::loadingPanel).required()
      .field("toastmessage", &levelsManager::toastmessage).required()
      .property("toastText", [](levelsManager& c) {
        auto* t = c.toastmessage.get();
        auto* first = t ? t->child(0) : nullptr;
        auto* text = first ? first->GetComponent<engine::Text>() : nullptr;
        // Reads as empty while the text's object is inactive, even if an earlier message is still
        // stored in it.
        return text && first->activeSelf() ? text->text : std::string();
      })
      .op("PlayGamesss", &levelsManager::PlayGamesss)
      .op("playGame", &levelsManager::playGame)
      .op("ShowAndroidToastMessage", &levelsManager::ShowAndroidToastMessage)
      .op("cutMoney", &levelsManager::cutMoney)
      .op("refresh", &levelsManager::refresh);
}
