/*
 * Shows the finished look full screen and handles its submission. previews and submitLooks both go
 * through showLook, which hides the working controls; hidepreviews brings them back. The
 * preferences carry the state between them: "currentPanel" selects the face or the dress
 * animations, and "makeupBtnClicked" decides whether a submission counts. Outside free mode a
 * submission must get through payLevel before the result panel and the advert appear.
 */
#include "freemode/preview.h"

#include "ads/GameAdsController.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "freemode/FreeKeys.h"
#include "freemode/FreeProgress.h"
#include "freemode/FreeUi.h"
#include "freemode/GameManager.h"
#include "freemode/soundManager.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
void play(const preview::Obj& o, const std::string& state) {
  if (auto* g = o.get())
    if (auto* a = g->GetComponent<engine::Animator>()) {
      // Enabled first, so that an animator left switched off still plays the state.
      a->setEnabled(true);
      a->Play(state);
    }
}
void usable(const engine::Weak<engine::Button>& b, bool on) {
  if (auto* p = b.get()) p->interactable = on;
}
void animatorOff(const preview::Obj& o) {
  if (auto* g = o.get())
    if (auto* a = g->GetComponent<engine::Animator>()) a->setEnabled(false);
}
// Zero, also the result when nothing is stored, means the dress-up panel; any other number means
// make-up.
bool onMakeupPanel() { return prefs().GetInt("currentPanel", 0) != 0; }
// gm must not be null. At most the first eight children are hidden; further ones keep their state.
void hideMakeupTools(GameManager* gm) {
  setShown(gm->lipstickBg, false);
  if (auto* drag = gm->lipstickDrag.get())
    for (size_t i = 0; i < 8 && i < drag->childCount(); ++i) drag->child(i)->SetActive(false);
}
}  // namespace

void preview::showLook() {
  GameManager* gm = GameManager::instance.get();
  if (gm) setShown(gm->settingPanel, false);
  prefs().SetInt("previewBtnClicked", 1);
  if (gm) animatorOff(gm->previewBtn);
  play(topBar, "hideTopBar");
  setShown(bottomCanvas, false);
  play(backgroundPreview, "showPreviewBg");
  if (onMakeupPanel()) {
    if (gm) hideMakeupTools(gm);
    play(girl, "previewMakeup");
  } else {
    play(girl, "preview");
  }
}

void preview::previews() {
  usable(backBtn, true);
  usable(submitBtn, true);
  showLook();
  if (soundManager* m = soundManager::instance.get()) {
    // The number rotates rather than being random: 0 to 6 in turn, so a stored 6 plays clip 6 and
    // stores 0. A value out of range starts over at 0.
    int n = prefs().GetInt("randomNumber", 0);
    if (n < 0 || n > 6) n = 0;
    prefs().SetInt("randomNumber", n >= 6 ? 0 : n + 1);
    if (auto* s = m->previewWindow.get()) {
      // With fewer than seven clips, a number past the end leaves the source's present clip in
      // place, and that one plays.
      if (n < static_cast<int>(previewClips.size())) s->clip = previewClips[static_cast<size_t>(n)];
      s->Play();
    }
  }
}

void preview::hidepreviews() {
  usable(submitBtn, false);
  for (auto& g : christmasGifts) setShown(g, true);
  play(topBar, "showTopBar");
  setShown(bottomCanvas, true);
  play(backgroundPreview, "hidePreviewBg");
  GameManager* gm = GameManager::instance.get();
  if (onMakeupPanel()) {
    play(girl, "hidePreviewMakeup");
    if (gm) gm->showMakeupItems();
  } else {
    play(girl, "hidePreview");
    if (gm) gm->showDressupItems();
  }
  soundManager::play(&soundManager::backButtonClick);
}

// Pays a level's coins once. c is the selected level and d the opened count, so c >= d means a
// first completion: with both at 2, coinToAdd[2] is paid, 2 is recorded as completed and both
// become 3. With c at 1 and d at 2 nothing is paid and only the selection moves on, to 2.
bool preview::payLevel() {
  auto& p = prefs();
  const int c = p.GetInt(FreeKeys::selectedlevel, 0);
  const int d = p.GetInt(FreeKeys::subChapters, 0);
  if (c >= d) {
    // Checked before the first write, so a failure leaves coins and progress untouched.
    if (c < 0 || c >= static_cast<int>(coinToAdd.size())) {
      engine::logWarning("preview: no coin reward for level ", c, " (", coinToAdd.size(), " authored)");
      return false;
    }
    FreeProgress::setCoins(FreeProgress::coins(1100) + coinToAdd[static_cast<size_t>(c)]);
    FreeProgress::setLevelsCompleted(d);
    p.SetInt(FreeKeys::subChapters, d + 1);
  }
  p.SetInt(FreeKeys::selectedlevel, c + 1);
  return true;
}

void preview::submitLooks() {
  if (GameManager* gm = GameManager::instance.get()) animatorOff(gm->submitBtn);
  showLook();
  if (prefs().GetInt("makeupBtnClicked", 0) == 0) {
    ShowAndroidToastMessage(kNoMakeup);
  } else {
    // Closes the way back once the look is accepted; a failed payment below or the next call of
    // previews opens it again.
    usable(backBtn, false);
    // Guards the random index: an empty list leaves the quote as it is.
    if (!levelCompleteString.empty())
      setText(levelCompleteQuote,
              levelCompleteString[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(levelCompleteString.size())))]);
    bool ok = true;
    // An absent mode counts as free mode, which pays nothing and hides the next button.
    if (prefs().GetString("Mode", "freeMode") == "freeMode") {
      if (auto* b = nextBtn.get()) b->gameObject()->SetActive(false);
    } else {
      ok = payLevel();
    }
    if (!ok) {
      // Nothing was paid or recorded: no fanfare, and the player can go back to the look.
      usable(backBtn, true);
      ShowAndroidToastMessage(kNotScored);
      return;
    }
    // Clears the make-up flag 0.9 seconds after an accepted look, so a later submission needs
    // make-up again.
    Invoke([this] { makeupButtonNull(); }, 0.9f);
    setShown(playResult, true);
    if (GameAdsController* ads = GameAdsController::instance.get()) ads->showInterstitial();
  }
  if (soundManager* m = soundManager::instance.get()) m->playCompleteSound();
}

void preview::makeupButtonNull() { prefs().SetInt("makeupBtnClicked", 0); }

void preview::ShowAndroidToastMessage(const std::string& message) {
  // The game manager's toast is preferred; this object's own serves only without one, its text
  // sitting on the first child.
  if (GameManager* gm = GameManager::instance.get()) {
    gm->ShowAndroidToastMessage(message);
    return;
  }
  if (auto* t = toastMessage.get()) {
    if (auto* first = t->child(0))
      if (auto* text = first->GetComponent<engine::Text>()) text->text = message;
    t->SetActive(true);
  }
}

}  // namespace velmora::freemode

using velmora::freemode::preview;
ENGINE_INSPECT(preview) {
  cls.property("previewClips", [](preview& p) { return static_cast<int>(p.previewClips.size()); })
      .field("chapterUnlockedText", &preview::chapterUnlockedText)
      .field("levelCompleteQuote", &preview::levelCompleteQuote).required()
      .field("backgroundPreview", &preview::backgroundPreview).required()
      .field("bottomCanvas", &preview::bottomCanvas).required()
      .field("girl", &preview::girl).required()
      .field("playResult", &preview::playResult).required()
      .field("topBar", &preview::topBar).required()
      .field("boy", &preview::boy)
      .field("christmasGifts", &preview::christmasGifts)
      .field("nextBtn", &preview::nextBtn).required()
      .field("backBtn", &preview::backBtn).required()
      .field("submitBtn", &preview::submitBtn).required()
      .field("coinToAdd", &preview::coinToAdd)
      .field("coinToAddChapter", &preview::coinToAddChapter)
      .field("levelCompleteString", &preview::levelCompleteString)
      .field("toastMessage", &preview::toastMessage)
      .op("previews", &preview::previews)
      .op("hidepreviews", &preview::hidepreviews)
      .op("submitLooks", &preview::submitLooks)
      .op("makeupButtonNull", &preview::makeupButtonNull)
      .op("ShowAndroidToastMessage", &preview::ShowAndroidToastMessage);
}
