/*
 * Moves the player through the make-up tab, a lipstick, the preview and the submission by
 * switching buttons and scene objects and playing clips on TopCanvas. Start sets the locked
 * opening state. Awake subscribes SubmitBtn and Submitted to GameController, while the remaining
 * steps are reached as operations registered by name. No step checks that the one before it ran,
 * so the callers must keep the order. The two helpers skip references that are unset or gone.
 */
#include "wardrobe/TutorialGame.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "match/GameController.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {
void setInteractable(const engine::Weak<engine::Button>& b, bool on) {
  if (auto* button = b.get()) button->interactable = on;
}
void show(const engine::Weak<engine::GameObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
}  // namespace

void TutorialGame::Awake() {
  // Only the instance that registers also subscribes, so one submit tap runs SubmitBtn once even
  // when a second copy awakes.
  if (instance.registered()) return;
  instance = this;
  // The match tells the tutorial of the submit tap and the submitted look.
  GameController::submitTapped.add(this, [this] { SubmitBtn(); });
  GameController::lookSubmitted.add(this, [this] { Submitted(); });
}

void TutorialGame::OnDestroy() {
  // The callbacks capture this and are keyed by it, so they must be removed before the object is
  // gone.
  GameController::submitTapped.remove(this);
  GameController::lookSubmitted.remove(this);
}

void TutorialGame::Start() {
  if (auto* ads = AdsController::Instance()) ads->HideBanner();
  show(dressupScrollDisabled, true);
  setInteractable(makeupBtn, false);
  setInteractable(dressupBtn, false);
  setInteractable(previewBtn, false);
  setInteractable(previewpanelBackBtn, false);
  show(DisableBottomScrollView, false);
  if (auto* scroll = bottomScroll.get()) {
    scroll->horizontal = false;
    scroll->vertical = false;
  }
  setInteractable(pauseBtn, false);
}

void TutorialGame::makeupBtnClick() {
  setInteractable(makeupBtn, true);
  show(DisableBottomScrollView, true);
  if (auto* a = TopCanvas.get()) a->Play("tutorialStickMakeupBtn");
}

void TutorialGame::lipstickBtnClick() {
  show(makeupScrollDisabled, true);
  setInteractable(makeupBtn, false);
  show(DisableBottomScrollView, false);
  if (auto* a = TopCanvas.get()) a->Play("tutorialStickMakeuptolipstick");
}

// Returns at once; the wait and the unlocking of the preview button happen later in the routine.
void TutorialGame::lipstickSubcategoryClick() { StartCoroutine(previewBtnClick()); }

engine::Routine TutorialGame::previewBtnClick() {
  // The lipstick takes 4.5 s to apply; the preview opens once it is on.
  co_await engine::Seconds(5.0);
  // The 5 s wait leaves half a second of margin after the 4.5 s application.
  show(DisableBottomScrollView, true);
  setInteractable(previewBtn, true);
  if (auto* a = TopCanvas.get()) a->Play("tutorialStickPreview");
}

void TutorialGame::SubmitBtn() {
  if (auto* a = TopCanvas.get()) a->Play("tutorialStickPreviewToSubmit");
}

void TutorialGame::Submitted() {
  show(tutorialStick, false);
  // With nothing stored the default of 1 applies, so the first submission writes 2 and the next
  // one 3.
  prefs().SetInt("GameLaunch", prefs().GetInt("GameLaunch", 1) + 1);
}

ENGINE_INSPECT(TutorialGame) {
  cls.field("pauseBtn", &TutorialGame::pauseBtn)
      .field("dressupScrollDisabled", &TutorialGame::dressupScrollDisabled)
      .field("makeupScrollDisabled", &TutorialGame::makeupScrollDisabled)
      .field("DisableBottomScrollView", &TutorialGame::DisableBottomScrollView)
      .field("makeupBtn", &TutorialGame::makeupBtn)
      .field("dressupBtn", &TutorialGame::dressupBtn)
      .field("previewBtn", &TutorialGame::previewBtn)
      .field("previewpanelBackBtn", &TutorialGame::previewpanelBackBtn)
      .field("tutorialStick", &TutorialGame::tutorialStick)
      .field("bottomScroll", &TutorialGame::bottomScroll)
      .field("TopCanvas", &TutorialGame::TopCanvas)
      .op("makeupBtnClick", &TutorialGame::makeupBtnClick)
      .op("lipstickBtnClick", &TutorialGame::lipstickBtnClick)
      .op("lipstickSubcategoryClick", &TutorialGame::lipstickSubcategoryClick)
      .op("SubmitBtn", &TutorialGame::SubmitBtn)
      .op("Submitted", &TutorialGame::Submitted);
}

}  // namespace velmora
