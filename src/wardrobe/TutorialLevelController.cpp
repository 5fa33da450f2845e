/*
 * Runs the guided level as a chain of steps: dress, shoes, make-up window, lipstick, home. Each
 * step shows one hand, sets the objective text and locks or unlocks tab buttons, while three flags
 * remember which pieces are worn so that a repeated step jumps ahead. Item buttons are built
 * separately: a Create operation sets playerstate and fills its category's list once, then
 * CreateStateButtons shows that list and hides the others. A tab therefore has to run its Create
 * operation before CreateStateButtons. Finishing the lipstick step stores the tutorial as done.
 */
#include "wardrobe/TutorialLevelController.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "profile/LevelUnlocks.h"
#include "profile/Prefs.h"
#include "wardrobe/ItemHandler.h"

namespace velmora {

namespace {
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void setInteractable(const engine::Weak<engine::Button>& b, bool on) {
  if (auto* button = b.get()) button->interactable = on;
}
void setObjective(const engine::Weak<engine::Text>& t, const char* text) {
  if (auto* label = t.get()) label->text = text;
}
}  // namespace

void TutorialLevelController::Awake() {
  instance = this;
  if (auto* ads = AdsController::Instance()) ads->HideBanner();
}

// The entries are plain objects, so those that are gone or carry no Button are skipped. The first
// step runs last and locks the shoe button on top of this.
void TutorialLevelController::Start() {
  for (auto& o : ButtonsToDisable)
    if (auto* g = o.get())
      if (auto* b = g->GetComponent<engine::Button>()) b->interactable = false;
  SelectDress();
}

// Hands are matched by the address of the member, not by the object it refers to. Callers must
// pass a pointer to one of the eight fields listed here: a pointer to a copy matches none and
// hides them all, just as null does.
void TutorialLevelController::pointWith(const Object* hand) {
  for (const Object* h : {&ClickDressHand, &EquipDressHand, &ClickShoesHand, &EquipShoesHand, &ClickOnMakeupHand,
                          &ClickLipstickHand, &EquipLipstickHand, &HomeHand})
    show(*h, h == hand);
}

// Each step follows what the player has done so far: a tab opened again, or a piece already on,
// moves the guide on instead of pointing back at what is done.
void TutorialLevelController::SelectDress() {
  show(DressUpWindow, true);
  show(ObjectivePanel, true);
  setObjective(ObjectiveText, "Tap here to choose a dress");
  pointWith(&ClickDressHand);
  setInteractable(ShoeButtonToDisable, false);
}

// With the dress already on, opening its tab again goes through ShowShoesHand, which unlocks the
// shoe button and points to the shoes, or to make-up if the shoes are on too. Before that the shoe
// button stays locked, so the dress has to come first.
void TutorialLevelController::OnSelectDress() {
  if (dressWorn_) {
    ShowShoesHand();
    return;
  }
  setObjective(ObjectiveText, "Tap the dress to wear it");
  setInteractable(ShoeButtonToDisable, false);
  pointWith(&EquipDressHand);
}

// Once shoes are worn, reopening the tab only repeats the make-up hint. Both paths leave the dress
// button locked, because OnShoesWorn locks it as well.
void TutorialLevelController::OnSelectShoes() {
  if (shoesWorn_) {
    OnShoesWorn();
    return;
  }
  pointWith(&EquipShoesHand);
  setObjective(ObjectiveText, "Tap the shoes to wear them");
  setInteractable(DressButtonToDisable, false);
}

void TutorialLevelController::OnShoesWorn() {
  // The flag is set here rather than in OnSelectShoes, since opening the tab does not yet mean
  // that shoes are on. Running this again changes nothing, which lets other steps use it to
  // restore the make-up hint.
  shoesWorn_ = true;
  pointWith(&ClickOnMakeupHand);
  setObjective(ObjectiveText, "Tap the make-up button for make-up");
  setInteractable(DressButtonToDisable, false);
}

// Records the dress first, then picks the next target. For example, trying another dress with
// shoes already on finds shoesWorn_ true and ends in OnShoesWorn, so the hand points to make-up
// and not back to the shoe tab.
void TutorialLevelController::ShowShoesHand() {
  dressWorn_ = true;
  if (shoesWorn_) {
    OnShoesWorn();
    return;
  }
  pointWith(&ClickShoesHand);
  setObjective(ObjectiveText, "Now pick a pair of shoes");
  setInteractable(ShoeButtonToDisable, true);
}

// Also called by OnSelectMakeup when a lipstick is already on, so everything here must bear
// repeating: the same hand, the same text and the same stored 1.
void TutorialLevelController::OnLipstickWorn() {
  lipstickWorn_ = true;
  // The level is done: the guide points home, where the next level waits.
  pointWith(&HomeHand);
  setObjective(ObjectiveText, "Well done! Tap home for your next level");
  // Finishing the guided level opens the next numbered level.
  prefs().SetInt(LevelUnlocks::kTutorialDone, 1);
}

// The two windows share the guide, so one is hidden as the other is shown; in this class only
// SelectDress shows the dress window again. A worn lipstick restores the closing hint instead of
// asking for another.
void TutorialLevelController::OnSelectMakeup() {
  show(DressUpWindow, false);
  show(MakeUpWindow, true);
  if (lipstickWorn_) {
    OnLipstickWorn();
    return;
  }
  pointWith(&ClickLipstickHand);
  setObjective(ObjectiveText, "Tap here to see the lipsticks");
}

void TutorialLevelController::OnClickLipStick() {
  // Returning early keeps the home hand and the closing text when the lipstick tab is tapped after
  // the level is done.
  if (lipstickWorn_) return;
  pointWith(&EquipLipstickHand);
  setObjective(ObjectiveText, "Tap a lipstick to wear it");
  setInteractable(LipstickButtonToDisable, false);
}

// Marks one category as selected by resetting all buttons first, then locking the chosen one and
// turning its icon white. With three buttons and index 1, buttons 0 and 2 end up tappable with a
// black tint and button 1 locked with a white one. The reset also unlocks a button that an earlier
// step had locked, so a step that needs a lock must apply it after this call.
void TutorialLevelController::DisableCurrentlySelectedButton(int index) {
  auto tintFirstChild = [](engine::Button* b, engine::Color c) {
    if (auto* first = b->gameObject()->child(0))
      if (auto* img = first->GetComponent<engine::Image>()) img->color = c;
  };
  for (auto& w : categoryButtons) {
    if (auto* b = w.get()) {
      b->interactable = true;
      tintFirstChild(b, engine::Color{0, 0, 0, 1});
    }
  }
  // An index outside the list, such as -1, selects nothing and leaves the buttons tappable.
  if (index >= 0 && static_cast<size_t>(index) < categoryButtons.size()) {
    if (auto* b = categoryButtons[static_cast<size_t>(index)].get()) {
      b->interactable = false;
      tintFirstChild(b, engine::Color{1, 1, 1, 1});
    }
  }
}

// Copies the template once per record under scrollView. A list that already has entries is left
// alone, so reopening a tab makes no duplicates. Each copy goes into its category list and into
// totalButtons, and CreateStateButtons needs both: one to show, the other to hide.
void TutorialLevelController::makeButtons(const std::vector<ItemRecord>& records, const Object& templ,
                                          std::vector<Object>& list) {
  if (!list.empty() || !templ.get() || !scrollView.get()) return;
  for (size_t i = 0; i < records.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(templ.get(), scrollView.get());
    copy->SetActive(true);
    if (auto* h = copy->GetComponent<ItemHandler>()) {
      // Works on a copy of the record, so the level asset keeps its own index. The position
      // replaces that index: three records get 0, 1 and 2 whatever they held before.
      ItemRecord r = records[i];
      r.index = static_cast<int32_t>(i);
      h->setRecord(r);
    }
    list.push_back(copy);
    totalButtons.push_back(copy);
  }
}

void TutorialLevelController::CreateDressButtons() {
  // The state changes even when no level is set or the buttons exist already, because
  // CreateStateButtons reads it next.
  playerstate = PlayerState::Dress;
  if (Tutoriallevel) makeButtons(Tutoriallevel->fullDress, dressBtn, dressButtonsInTutLevel);
}

void TutorialLevelController::CreateShoesButtons() {
  playerstate = PlayerState::Shoes;
  if (Tutoriallevel) makeButtons(Tutoriallevel->shoes, shoesBtn, shoesButtonsInTutLevel);
}

void TutorialLevelController::CreateLipstickButtons() {
  playerstate = PlayerState::Lipstick;
  // The guided level needs its lipsticks however it was reached (the level menu leaves the
  // versus mode stored), or its last step would point at an empty list.
  if (Tutoriallevel) makeButtons(Tutoriallevel->lipStick, lipstickBtn, lipstickButtonsInTutLevel);
}

// Hides the buttons of all categories before showing the current one, so no earlier list stays
// visible. A state other than dress, lipstick or shoes shows nothing.
void TutorialLevelController::CreateStateButtons() {
  for (auto& o : totalButtons) show(o, false);
  std::vector<Object>* shown = playerstate == PlayerState::Dress      ? &dressButtonsInTutLevel
                               : playerstate == PlayerState::Lipstick ? &lipstickButtonsInTutLevel
                               : playerstate == PlayerState::Shoes    ? &shoesButtonsInTutLevel
                                                                       : nullptr;
  if (shown)
    for (auto& o : *shown) show(o, true);
}

void TutorialLevelController::checkIfFirstTime() {}

void TutorialLevelController::Home() { engine::World::current().LoadScene("MainMenu"); }

using TutorialPlayerState = TutorialLevelController::PlayerState;
// The numbers must follow the order of the enumerators, which start at 0: Lipstick is declared
// seventh and so is 6. Inserting an enumerator shifts those after it.
ENGINE_ENUM(TutorialPlayerState,
            {{0, "Top"}, {1, "Bottom"}, {2, "Dress"}, {3, "Shoes"}, {4, "Purse"}, {5, "Necklace"}, {6, "Lipstick"},
             {7, "Foundation"}, {8, "Eyeliner"}, {9, "EyeShadow"}, {10, "EyeBrows"}, {11, "Lens"}, {12, "Hair"},
             {13, "Blush"}, {14, "Earrings"}, {15, "NosePins"}, {16, "Eyelashes"}});

ENGINE_INSPECT(TutorialLevelController) {
  // Tutoriallevel has no named field here, so it must be assigned through the C++ member. Until
  // then the Create operations only change playerstate.
  cls.field("ButtonsToDisable", &TutorialLevelController::ButtonsToDisable)
      .field("scrollView", &TutorialLevelController::scrollView)
      .field("ObjectiveText", &TutorialLevelController::ObjectiveText)
      .field("ObjectivePanel", &TutorialLevelController::ObjectivePanel)
      .field("ClickDressHand", &TutorialLevelController::ClickDressHand)
      .field("EquipDressHand", &TutorialLevelController::EquipDressHand)
      .field("ClickShoesHand", &TutorialLevelController::ClickShoesHand)
      .field("EquipShoesHand", &TutorialLevelController::EquipShoesHand)
      .field("ClickOnMakeupHand", &TutorialLevelController::ClickOnMakeupHand)
      .field("HomeHand", &TutorialLevelController::HomeHand)
      .field("ClickLipstickHand", &TutorialLevelController::ClickLipstickHand)
      .field("EquipLipstickHand", &TutorialLevelController::EquipLipstickHand)
      .field("DressUpWindow", &TutorialLevelController::DressUpWindow)
      .field("MakeUpWindow", &TutorialLevelController::MakeUpWindow)
      .field("ShoeButtonToDisable", &TutorialLevelController::ShoeButtonToDisable)
      .field("DressButtonToDisable", &TutorialLevelController::DressButtonToDisable)
      .field("LipstickButtonToDisable", &TutorialLevelController::LipstickButtonToDisable)
      .field("totalButtons", &TutorialLevelController::totalButtons)
      .field("playerstate", &TutorialLevelController::playerstate)
      .field("categoryButtons", &TutorialLevelController::categoryButtons)
      .field("dressBtn", &TutorialLevelController::dressBtn)
      .field("dressButtonsInTutLevel", &TutorialLevelController::dressButtonsInTutLevel)
      .field("shoesBtn", &TutorialLevelController::shoesBtn)
      .field("shoesButtonsInTutLevel", &TutorialLevelController::shoesButtonsInTutLevel)
      .field("lipstickBtn", &TutorialLevelController::lipstickBtn)
      .field("lipstickButtonsInTutLevel", &TutorialLevelController::lipstickButtonsInTutLevel)
      .op("SelectDress", &TutorialLevelController::SelectDress)
      .op("Home", &TutorialLevelController::Home)
      .op("OnSelectDress", &TutorialLevelController::OnSelectDress)
      .op("OnSelectShoes", &TutorialLevelController::OnSelectShoes)
      .op("ShowShoesHand", &TutorialLevelController::ShowShoesHand)
      .op("OnShoesWorn", &TutorialLevelController::OnShoesWorn)
      .op("OnSelectMakeup", &TutorialLevelController::OnSelectMakeup)
      .op("OnLipstickWorn", &TutorialLevelController::OnLipstickWorn)
      .op("OnClickLipStick", &TutorialLevelController::OnClickLipStick)
      .op("DisableCurrentlySelectedButton", &TutorialLevelController::DisableCurrentlySelectedButton)
      .op("CreateDressButtons", &TutorialLevelController::CreateDressButtons)
      .op("CreateShoesButtons", &TutorialLevelController::CreateShoesButtons)
      .op("CreateLipstickButtons", &TutorialLevelController::CreateLipstickButtons)
      .op("CreateStateButtons", &TutorialLevelController::CreateStateButtons)
      .op("checkIfFirstTime", &TutorialLevelController::checkIfFirstTime);
}

}  // namespace velmora
