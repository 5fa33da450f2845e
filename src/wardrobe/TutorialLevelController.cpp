#include "wardrobe/TutorialLevelController.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "profile/Prefs.h"
#include "wardrobe/OnClickDress.h"
#include "wardrobe/OnClickLipstick.h"
#include "wardrobe/OnClickShoes.h"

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

void TutorialLevelController::Start() {
  for (auto& o : ButtonsToDisable)
    if (auto* g = o.get())
      if (auto* b = g->GetComponent<engine::Button>()) b->interactable = false;
  SelectDress();
}

void TutorialLevelController::SelectDress() {
  show(DressUpWindow, true);
  show(ObjectivePanel, true);
  setObjective(ObjectiveText, "Click here to select from a variety of Dresses");
  show(ClickDressHand, true);
  setInteractable(ShoeButtonToDisable, false);
}

void TutorialLevelController::OnSelectDress() {
  show(ClickDressHand, false);
  setObjective(ObjectiveText, "Click here to equip/wear the dress");
  setInteractable(ShoeButtonToDisable, false);
  show(EquipDressHand, true);
}

void TutorialLevelController::OnSelectShoes() {
  show(ClickShoesHand, false);
  show(EquipShoesHand, true);
  setObjective(ObjectiveText, "Click here to wear/equip shoes");
  setInteractable(DressButtonToDisable, false);
}

void TutorialLevelController::OnShoesWorn() {
  show(EquipShoesHand, false);
  show(ClickOnMakeupHand, true);
  setObjective(ObjectiveText, "Click on Makeup Button for Make Up");
  setInteractable(DressButtonToDisable, false);
}

void TutorialLevelController::ShowShoesHand() {
  show(EquipDressHand, false);
  show(ClickShoesHand, true);
  setObjective(ObjectiveText, "Now pick a pair of shoes");
  setInteractable(ShoeButtonToDisable, true);
}

void TutorialLevelController::OnLipstickWorn() {
  show(EquipLipstickHand, false);
  setObjective(ObjectiveText, "Well done! Your look is ready");
}

void TutorialLevelController::OnSelectMakeup() {
  show(DressUpWindow, false);
  show(MakeUpWindow, true);
  show(ClickOnMakeupHand, false);
  show(EquipDressHand, false);
  show(ClickLipstickHand, true);
  setObjective(ObjectiveText, "Click here to view available lipsticks");
}

void TutorialLevelController::OnClickLipStick() {
  show(ClickLipstickHand, false);
  show(EquipLipstickHand, true);
  setInteractable(LipstickButtonToDisable, false);
}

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
  if (index >= 0 && static_cast<size_t>(index) < categoryButtons.size()) {
    if (auto* b = categoryButtons[static_cast<size_t>(index)].get()) {
      b->interactable = false;
      tintFirstChild(b, engine::Color{1, 1, 1, 1});
    }
  }
}

void TutorialLevelController::makeButtons(const std::vector<ItemRecord>& records, const Object& templ,
                                          std::vector<Object>& list) {
  if (!list.empty() || !templ.get() || !scrollView.get()) return;
  for (size_t i = 0; i < records.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(templ.get(), scrollView.get());
    copy->SetActive(true);
    if (auto* h = copy->GetComponent<ItemHandler>()) {
      ItemRecord r = records[i];
      r.index = static_cast<int32_t>(i);
      h->setRecord(r);
    }
    list.push_back(copy);
    totalButtons.push_back(copy);
  }
}

void TutorialLevelController::CreateDressButtons() {
  playerstate = PlayerState::Dress;
  if (Tutoriallevel) makeButtons(Tutoriallevel->fullDress, dressBtn, dressButtonsInTutLevel);
}

void TutorialLevelController::CreateShoesButtons() {
  playerstate = PlayerState::Shoes;
  if (Tutoriallevel) makeButtons(Tutoriallevel->shoes, shoesBtn, shoesButtonsInTutLevel);
}

void TutorialLevelController::CreateLipstickButtons() {
  playerstate = PlayerState::Lipstick;
  if (Tutoriallevel && prefs().GetString("Mode") == "Tutorial")
    makeButtons(Tutoriallevel->lipStick, lipstickBtn, lipstickButtonsInTutLevel);
}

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

using TutorialPlayerState = TutorialLevelController::PlayerState;
ENGINE_ENUM(TutorialPlayerState,
            {{0, "Top"}, {1, "Bottom"}, {2, "Dress"}, {3, "Shoes"}, {4, "Purse"}, {5, "Necklace"}, {6, "Lipstick"},
             {7, "Foundation"}, {8, "Eyeliner"}, {9, "EyeShadow"}, {10, "EyeBrows"}, {11, "Lens"}, {12, "Hair"},
             {13, "Blush"}, {14, "Earrings"}, {15, "NosePins"}, {16, "Eyelashes"}});

ENGINE_INSPECT(TutorialLevelController) {
  cls.field("ButtonsToDisable", &TutorialLevelController::ButtonsToDisable)
      .field("scrollView", &TutorialLevelController::scrollView)
      .field("ObjectiveText", &TutorialLevelController::ObjectiveText)
      .field("ObjectivePanel", &TutorialLevelController::ObjectivePanel)
      .field("ClickDressHand", &TutorialLevelController::ClickDressHand)
      .field("EquipDressHand", &TutorialLevelController::EquipDressHand)
      .field("ClickShoesHand", &TutorialLevelController::ClickShoesHand)
      .field("EquipShoesHand", &TutorialLevelController::EquipShoesHand)
      .field("ClickOnMakeupHand", &TutorialLevelController::ClickOnMakeupHand)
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
