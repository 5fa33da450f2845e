/*
 * Builds the item buttons of a two-part tutorial and swaps its windows and hands. Start creates
 * the dresses from the level asset; OnMakeUpClick later switches to the make-up window and creates
 * lipsticks from the library level stored as selected. Both kinds of button share scrollView and
 * totalButtons, and playerState decides which of them CreateStateButtons leaves visible.
 */
#include "wardrobe/TutorialLevelManager.h"

#include "catalog/LevelLibrary.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "profile/Prefs.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

namespace {
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
}  // namespace

void TutorialLevelManager::Awake() {
  instance = this;
  lvlNum = 1;
  showReferences();
  TutLvL = true;
}

void TutorialLevelManager::Start() {
  showReferences();
  CreateDressButtons();
  // Has to follow CreateDressButtons, which hides this hand.
  show(dressSelectHand, true);
}

// Enabling runs second, so an object in both lists ends up shown.
void TutorialLevelManager::showReferences() {
  for (auto& o : referencesToDisable) show(o, false);
  for (auto& o : referencesToEnable) show(o, true);
}

void TutorialLevelManager::CreateDressButtons() {
  show(dressSelectHand, false);
  show(equipDressHand, true);
  playerState = PlayerState::Dress;
  // The hands and the state are already updated when this guard returns, so a repeated call still
  // refreshes them without making a second set of dresses.
  if (!dressButtonsInLevel.empty() || !level || !dressBtn.get() || !scrollView.get()) return;
  // The records keep their authored index: the tutorial's dresses are its own.
  for (const ItemRecord& record : level->fullDress) {
    engine::GameObject* copy = engine::Instantiate(dressBtn.get(), scrollView.get());
    // The record is set before the copy is activated, so the button already has its item when it
    // first shows.
    if (auto* h = copy->GetComponent<ItemHandler>()) h->setRecord(record);
    copy->SetActive(true);
    dressButtonsInLevel.push_back(copy);
    totalButtons.push_back(copy);
  }
}

void TutorialLevelManager::OnMakeUpClick() {
  CreateLipStickButtons();
  show(makeUpWindow, true);
  show(dressUpWindow, false);
  show(selectMakeupItemHand, true);
  show(makeUpButton, false);
}

void TutorialLevelManager::CreateLipStickButtons() {
  show(selectMakeUpHand, false);
  playerState = PlayerState::Lipstick;
  // Runs before any lipstick is made: it hides the dresses and, on a later visit, shows the
  // existing lipsticks again. New copies need no such pass because they are activated as they are
  // created.
  CreateStateButtons();
  if (!lipStickButtonsInLevel.empty() || !lipStickBtn.get() || !scrollView.get()) return;
  auto& levels = LevelLibrary::get().levels();
  const int selected = prefs().GetInt("SelectedLevel", 0);
  // Accepts only positions in the library: with five levels, 0 to 4 pass. Otherwise the list stays
  // empty, so the next call looks up the selection again.
  if (selected < 0 || static_cast<size_t>(selected) >= levels.size()) return;
  for (const ItemRecord& record : levels[static_cast<size_t>(selected)].lipStick) {
    engine::GameObject* copy = engine::Instantiate(lipStickBtn.get(), scrollView.get());
    if (auto* h = copy->GetComponent<ItemHandler>()) h->setRecord(record);
    copy->SetActive(true);
    lipStickButtonsInLevel.push_back(copy);
    totalButtons.push_back(copy);
  }
}

void TutorialLevelManager::CreateStateButtons() {
  // Everything is hidden first, so a state other than these two leaves the list blank.
  for (auto& o : totalButtons) show(o, false);
  if (playerState == PlayerState::Dress)
    for (auto& o : dressButtonsInLevel) show(o, true);
  if (playerState == PlayerState::Lipstick)
    for (auto& o : lipStickButtonsInLevel) show(o, true);
}

ENGINE_INSPECT(TutorialLevelManager) {
  using T = TutorialLevelManager;
  // The level asset is not among the named fields; it must be set through the C++ member, before
  // Start if the dresses are to be made there.
  cls.field("lvlNum", &T::lvlNum)
      .field("referencesToDisable", &T::referencesToDisable)
      .field("referencesToEnable", &T::referencesToEnable)
      .field("tutorialText", &T::tutorialText)
      .field("scrollView", &T::scrollView)
      .field("dressBtn", &T::dressBtn)
      .field("dressButtonsInLevel", &T::dressButtonsInLevel)
      .field("lipStickBtn", &T::lipStickBtn)
      .field("lipStickButtonsInLevel", &T::lipStickButtonsInLevel)
      .field("totalButtons", &T::totalButtons)
      .field("partitionPanel", &T::partitionPanel)
      .field("makeUpButton", &T::makeUpButton)
      .field("playerState", &T::playerState)
      .field("makeUpWindow", &T::makeUpWindow)
      .field("dressUpWindow", &T::dressUpWindow)
      .field("submitButton", &T::submitButton)
      .field("dressSelectHand", &T::dressSelectHand)
      .field("equipDressHand", &T::equipDressHand)
      .field("selectMakeUpHand", &T::selectMakeUpHand)
      .field("selectMakeupItemHand", &T::selectMakeupItemHand)
      .field("TutLvL", &T::TutLvL)
      .op("CreateDressButtons", &T::CreateDressButtons)
      .op("OnMakeUpClick", &T::OnMakeUpClick)
      .op("CreateLipStickButtons", &T::CreateLipStickButtons)
      .op("CreateStateButtons", &T::CreateStateButtons);
}

}  // namespace velmora
