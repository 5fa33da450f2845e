/*
 * Runs the dressing screen: it resets the stored state at the start, switches between the item
 * lists, and handles the settings panel, the toast, the scene changes and the coins. A list is
 * opened by its code through hideLastSelectedList, which finds the code's row in kRows, hides what
 * was showing, rebinds the undo button and, a moment later, calls the row's show method. That
 * method ends in showList, which stores the code and plays the list's animation. The make-up and
 * dress-up switches go down the same path with a default code. Scenes and buttons reach the
 * methods by the names registered at the end.
 */
#include "freemode/GameManager.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "freemode/FreeKeys.h"
#include "freemode/FreeProgress.h"
#include "freemode/FreeUi.h"
#include "freemode/LevelsModel.h"
#include "freemode/dataController.h"
#include "freemode/openLevelSelectionPanel.h"
#include "freemode/soundManager.h"
#include "freemode/undoRedo.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {

using S = soundManager;

// One row of the list table: its code, tab, undo history slot (-1 leaves the slots), list,
// show operation and animation, and what the undo button resets while it is shown.
struct ListRow {
  // The number callers pass and "lastSelected" stores. It is not an index: code 17 sits on tab 13,
  // so go through rowOf or tabOf rather than indexing with it.
  int code;
  // Index into categories, whose order in the scene must match this column.
  int tab;
  // Index into undoRedo's listOfItems.
  int slot;
  // A pointer to member, so that one constant table serves whichever GameManager applies it to
  // itself.
  GameManager::Obj GameManager::*list;
  void (GameManager::*show)();
  const char* animation;
  const char* reset;
  // True passes a single integer 0 to the reset action, false passes no argument; it has to match
  // the signature of the method named in reset.
  bool resetTakesZero;
};

constexpr int kNone = -1;
// Rows are found by searching for the code, so their order is free, but each code must appear once
// because the first match wins. Codes 13 to 16, 19, 21 and 23 have no row.
const ListRow kRows[] = {
    {0, 0, 0, &GameManager::shirtList, &GameManager::showShirtList, "showShirts", "dressesFunctionality.shirt", false},
    {1, 1, 1, &GameManager::lipstickList, &GameManager::showlipstickList, "showLipsticklist",
     "listSubCategoryManager.lipstick1", true},
    {2, 2, kNone, &GameManager::eyeLinerList, &GameManager::showEyeLinerList, "showLiner",
     "listSubCategoryManager.eyeLiners1", true},
    {3, 3, 2, &GameManager::eyeShadowList, &GameManager::showEyeShadowList, "showEyeShadow",
     "listSubCategoryManager.eyeShadow1", true},
    {4, 4, 3, &GameManager::lensList, &GameManager::showLensList, "showLens", "listSubCategoryManager.lens1", true},
    {5, 5, kNone, &GameManager::eyeLashesList, &GameManager::showEyeLashesList, "showLashes",
     "listSubCategoryManager.eyeLashes1", true},
    {6, 6, 4, &GameManager::eyeBrowsList, &GameManager::showEyeBrowsList, "showBrows",
     "listSubCategoryManager.eyeBrows1", true},
    {7, 7, kNone, &GameManager::blushList, &GameManager::showBlushList, "showBlush", "listSubCategoryManager.blush1",
     true},
    {8, 8, kNone, &GameManager::contourList, &GameManager::showContourList, "showContour",
     "listSubCategoryManager.contour1", true},
    {9, 9, 5, &GameManager::foundationList, &GameManager::showFoundationList, "showFoundation",
     "listSubCategoryManager.foundation1", true},
    {10, 10, 6, &GameManager::fullDressesList, &GameManager::showFullDressesList, "showFullDresses",
     "dressesFunctionality.fullDressss", false},
    {11, 11, 7, &GameManager::pantList, &GameManager::showPantsList, "showPants", "dressesFunctionality.pant", false},
    {12, 12, 8, &GameManager::hairsList, &GameManager::showHairsList, "showHairs", "listSubCategoryManager.hairs1",
     true},
    {17, 13, 9, &GameManager::shoeWedgeList, &GameManager::showShoeWedgeList, "showShoeWedge",
     "dressesFunctionality.shoess", true},
    {18, 14, 10, &GameManager::NecklaceList, &GameManager::shownecklaceList, "showNecklace",
     "dressesFunctionality.necklace", true},
    {20, 15, 11, &GameManager::EarringLongList, &GameManager::showEarringLongList, "showEarringsLong",
     "dressesFunctionality.earring", true},
    {22, 16, 12, &GameManager::nosePinList, &GameManager::showNosePinList, "showPins",
     "listSubCategoryManager.nosepins1", true},
    {24, 17, 13, &GameManager::bagList, &GameManager::showBagsList, "showPins", "listSubCategoryManager.bags1", true},
};

// The pointer refers to the constant table and stays valid for the whole run. Null means the code
// has no row, and callers have to test for it.
const ListRow* rowOf(int code) {
  for (const ListRow& r : kRows)
    if (r.code == code) return &r;
  return nullptr;
}

void click() { S::play(&S::itemClick); }

// Null both when the object is gone and when it carries no animator, which lets play and
// animatorOff skip either case quietly.
engine::Animator* animatorOf(const GameManager::Obj& o) {
  auto* g = o.get();
  return g ? g->GetComponent<engine::Animator>() : nullptr;
}
void play(const GameManager::Obj& o, const std::string& state) {
  if (engine::Animator* a = animatorOf(o)) {
    // Enabling comes first because animatorOff may have switched this animator off earlier, as
    // Start does with the preview button.
    a->setEnabled(true);
    a->Play(state);
  }
}
void animatorOff(const GameManager::Obj& o) {
  if (engine::Animator* a = animatorOf(o)) a->setEnabled(false);
}
void scrollToStart(const GameManager::Obj& list) {
  if (auto* g = list.get())
    if (auto* scroll = g->GetComponentInChildren<engine::ScrollRect>(true)) {
      // Stops any leftover scrolling speed; otherwise the list could drift away from the start
      // position set next.
      scroll->velocity = {0, 0};
      if (auto* content = scroll->content.get()) content->transform().anchoredPosition = {0, 0};
    }
}

// Whether the level being played has an item for a list code that needs one.
bool levelHasItems(int code) {
  // Meant for codes 0, 10 and 11 only, since any code other than 0 and 10 is answered from the
  // pants lists. For dresses and pants one filled piece list out of top, mid and bottom is enough.
  // With no level loaded the answer is false.
  LevelsModel* m = LevelsModel::instance.get();
  if (!m) return false;
  if (code == 0) return !m->shirtTop.empty();
  if (code == 10) return !(m->fullDressTop.empty() && m->fullDressMid.empty() && m->fullDressBottom.empty());
  return !(m->pantsTop.empty() && m->pantsMid.empty() && m->pantsBottom.empty());
}

}  // namespace

// Gives -1 for a code without a row; code 20, for example, gives tab 15.
int GameManager::tabOf(int code) {
  const ListRow* r = rowOf(code);
  return r ? r->tab : -1;
}

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
  engine::World::current().setTimeScale(1.0f);
  auto& p = prefs();
  // Zero means nothing worn, so the picks stored by the previous session are dropped here.
  for (const char* key : kWornItemKeys) p.SetInt(key, 0);
  p.SetInt("makeupBtnClicked", 0);
  // 0 stands for the dress-up side and 1 for make-up, as showDressupItems and showMakeupItems
  // store it.
  p.SetInt("currentPanel", 0);
  if (openLevelSelectionPanel* marker = openLevelSelectionPanel::instance.registeredObject())
    engine::World::current().Destroy(marker->gameObject());
  play(makeupBtn, "makeupButtonAnimation");
  if (dataController* d = dataController::instance.get()) {
    // Set without notifying, so that loading the stored volumes does not run the sliders' change
    // actions, which would save the value again and play the slider sound.
    if (auto* s = musicSlider.get()) s->setValueWithoutNotify(d->getMusicValue());
    if (auto* s = sfxSlider.get()) s->setValueWithoutNotify(d->getSfxValue());
  }
  p.SetInt("previewBtnClicked", 0);
  // The preview button stays still until showMakeupItems starts its animation.
  animatorOff(previewBtn);
  play(objectivePanel, "showObjectivesPanel");
  soundManager::playMusic(false);
  // An absent "Mode" counts as free mode; any other stored text is treated as level play.
  if (p.GetString("Mode", "freeMode") == "freeMode") {
    setShown(objectivePanel, false);
    setShown(levelsObjectivePanel, false);
    setText(subChapter, "Free Mode");
  } else {
    // The heading counts from the level actually played: the level picker reads an absent
    // number as the first level, and so does the heading.
    int s = p.GetInt(FreeKeys::selectedlevel, 0);
    // The stored number counts from zero: 4 is shown as "Level 5", and a negative number is shown
    // as "Level 1".
    if (s < 0) s = 0;
    setText(subChapter, "Level " + std::to_string(s + 1));
    // Returns an empty string outside the list, so a names or objectives list shorter than the
    // level count yields blank text instead of an out-of-range read.
    auto pick = [](const std::vector<std::string>& v, int i) {
      return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : std::string();
    };
    if (s < 20) {
      setText(ObjectivesName, pick(levelsName, s));
      setText(ObjectivesHeading, pick(levelsName, s));
      // The level's own page of the story, on the panel (the corner card has room for the name only).
      if (const std::string brief = pick(levelObjectives, s); !brief.empty()) setText(Objectives, brief);
    } else {
      // From number 20 on, the first entry of each list serves every level, while the heading
      // keeps counting: 20 still reads "Level 21".
      setText(Objectives, pick(levelObjectives, 0));
      setText(ObjectivesBody, pick(levelObjectives, 0));
      setText(ObjectivesName, pick(levelsName, 0));
      setText(ObjectivesHeading, pick(levelsName, 0));
    }
  }
  // Keeps the first seven children so that hideLastSelectedList can hide them at each switch.
  // Clearing first prevents duplicates if the list already holds entries.
  lipstickDragChilds.clear();
  if (auto* drag = lipstickDrag.get())
    for (size_t i = 0; i < 7 && i < drag->childCount(); ++i) lipstickDragChilds.emplace_back(drag->child(i));
  if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
}

// Opens the list for a code after closing the others. All hiding is done before the first early
// return, so an unknown code or a level without items leaves none of the itemList objects showing.
void GameManager::hideLastSelectedList(int toSelect) {
  setShown(lipstickBg, false);
  for (auto& o : lipstickDragChilds) setShown(o, false);
  for (auto& c : categories)
    if (auto* img = c.get()) img->sprite = unselectedBg;
  for (auto& l : itemList) setShown(l, false);
  const ListRow* row = rowOf(toSelect);
  if (!row) {
    click();
    return;
  }
  // categories is filled from outside, so a tab beyond its end simply gets no highlight.
  if (row->tab < static_cast<int>(categories.size()))
    if (auto* img = categories[static_cast<size_t>(row->tab)].get()) img->sprite = selectedBg;
  // Shirts, full dresses and pants depend on the level's content. On refusal the tab is already
  // highlighted, but the undo button keeps its previous action and "lastSelected" its previous
  // code.
  if ((toSelect == 0 || toSelect == 10 || toSelect == 11) && !levelHasItems(toSelect)) {
    ShowAndroidToastMessage(kNoDress);
    click();
    return;
  }
  if (undoRedo* undo = undoRedo::instance.get()) {
    // Exactly the slot of this row is shown and the rest are hidden. A row with kNone skips this:
    // going from lipstick (slot 1) to eye liner leaves slot 1 as it was and changes only the
    // button's action.
    if (row->slot != kNone)
      for (size_t i = 0; i < undo->listOfItems.size(); ++i)
        setShown(undo->listOfItems[i], static_cast<int>(i) == row->slot);
    if (auto* btn = undo->undoButton.get()) {
      // Old actions must go first; otherwise they would pile up, and one press would also reset
      // lists opened earlier.
      btn->onClick.clear();
      // Lipstick binds lipstick1 with the argument 0, while shirts bind dressesFunctionality.shirt
      // with no argument.
      btn->onClick.add(row->reset, row->resetTakesZero ? std::vector<engine::Value>{0} : std::vector<engine::Value>{});
    }
  }
  // The list is made active now and animated 0.1 later, so its animator belongs to an active
  // object when play reaches it.
  setShown(this->*(row->list), true);
  auto show = row->show;
  Invoke([this, show] { (this->*show)(); }, 0.1f);
  click();
}

// Does not make the list visible; hideLastSelectedList does that beforehand. "lastSelected" is
// written here, so it changes when a show method runs and not when a switch is merely requested.
void GameManager::showList(int code, const Obj& list, const char* animation) {
  prefs().SetInt("lastSelected", code);
  play(list, animation);
}

// The code and state name in each of these methods repeat those in kRows, so change both together.
void GameManager::showShirtList() { showList(0, shirtList, "showShirts"); }
void GameManager::showlipstickList() { showList(1, lipstickList, "showLipsticklist"); }
void GameManager::showEyeLinerList() { showList(2, eyeLinerList, "showLiner"); }
void GameManager::showEyeShadowList() { showList(3, eyeShadowList, "showEyeShadow"); }
void GameManager::showLensList() { showList(4, lensList, "showLens"); }
void GameManager::showEyeLashesList() { showList(5, eyeLashesList, "showLashes"); }
void GameManager::showEyeBrowsList() { showList(6, eyeBrowsList, "showBrows"); }
void GameManager::showBlushList() { showList(7, blushList, "showBlush"); }
void GameManager::showContourList() { showList(8, contourList, "showContour"); }
void GameManager::showFoundationList() { showList(9, foundationList, "showFoundation"); }
void GameManager::showFullDressesList() { showList(10, fullDressesList, "showFullDresses"); }
void GameManager::showPantsList() { showList(11, pantList, "showPants"); }
void GameManager::showHairsList() { showList(12, hairsList, "showHairs"); }
void GameManager::showShoeWedgeList() { showList(17, shoeWedgeList, "showShoeWedge"); }
void GameManager::shownecklaceList() { showList(18, NecklaceList, "showNecklace"); }
void GameManager::showEarringLongList() { showList(20, EarringLongList, "showEarringsLong"); }
// Nose pins and bags use the same state name, "showPins", each on its own list's animator.
void GameManager::showNosePinList() { showList(22, nosePinList, "showPins"); }
void GameManager::showBagsList() { showList(24, bagList, "showPins"); }
// Code 23 has no row in kRows, so this method is not reached through hideLastSelectedList, which
// would only hide the other lists for 23.
void GameManager::showHairCutList() { showList(23, hairCutList, "showHairCutList"); }

void GameManager::showMakeupItems() {
  if (auto* a = lensAnimation.get()) {
    a->setEnabled(true);
    a->Play("lensMovement2");
  }
  setShown(makeupItemList, true);
  // Rewinds the strip so that it opens at its beginning, whatever position it was left in.
  scrollToStart(makeupItemList);
  animatorOff(makeupBtn);
  auto& p = prefs();
  // The preview button draws attention to itself only while "previewBtnClicked" is still 0, the
  // value Start gives it.
  if (p.GetInt("previewBtnClicked", 0) == 0) play(previewBtn, "previewBtnAnimation");
  p.SetInt("makeupBtnClicked", 1);
  p.SetInt("currentPanel", 1);
  // Hides every child, beyond the seven that hideLastSelectedList knows from its cached list.
  if (auto* drag = lipstickDrag.get())
    for (size_t i = 0; i < drag->childCount(); ++i) drag->child(i)->SetActive(false);
  setShown(lipstickBg, false);
  // Code 9 is foundation, the list make-up opens with. It does not depend on the level's content,
  // so it is not refused.
  hideLastSelectedList(9);
  setShown(dressupItemList, false);
  play(canvas, "showMakeupItem");
  play(girl, "zoomGirlFace");
  click();
}

void GameManager::showDressupItems() {
  if (auto* a = lensAnimation.get()) {
    a->setEnabled(true);
    a->Play("lensMovement2");
  }
  setShown(dressupItemList, true);
  scrollToStart(dressupItemList);
  prefs().SetInt("currentPanel", 0);
  setShown(lipstickBg, false);
  if (auto* drag = lipstickDrag.get())
    for (size_t i = 0; i < 8 && i < drag->childCount(); ++i) drag->child(i)->SetActive(false);
  LevelsModel* m = LevelsModel::instance.get();
  // A loaded level without shirts opens on full dresses (10) instead of shirts (0). With no level
  // loaded 0 is chosen, and levelHasItems then turns it into the toast.
  hideLastSelectedList(m && m->shirtTop.empty() ? 10 : 0);
  setShown(makeupItemList, false);
  play(canvas, "showDressUpItems");
  play(girl, "zoomOutGirlFace");
  click();
}

// Toggles one variations panel and leaves the others as they are. An index outside the list is
// ignored.
void GameManager::openVariations(int value) {
  if (value < 0 || value >= static_cast<int>(variations.size())) return;
  auto* panel = variations[static_cast<size_t>(value)].get();
  if (!panel) return;
  const bool open = !panel->activeSelf();
  panel->SetActive(open);
  // Shifts the content by the opposite of the panel's offset to bring the panel into place: a
  // panel at x 300 puts the content at x -300. Closing leaves the scroll position alone.
  if (open)
    if (auto* content = contentPanel.get()) content->transform().anchoredPosition.x = -panel->transform().anchoredPosition.x;
}

// Expects the text on the toast's first child. If that child has no text component, the toast
// still appears with whatever it shows already.
void GameManager::ShowAndroidToastMessage(const std::string& message) {
  auto* t = toastMessage.get();
  if (!t) return;
  if (auto* first = t->child(0))
    if (auto* text = first->GetComponent<engine::Text>()) text->text = message;
  t->SetActive(true);
  if (auto* a = t->GetComponent<engine::Animator>()) {
    a->setEnabled(true);
    a->Play("toastMessage");
  }
}

void GameManager::hideLevelsObjectivePanel() {
  // Only starts the closing animation; the panel object itself is not deactivated here.
  play(objectivePanel, "hideObjectivePanel");
  click();
}

void GameManager::openSettingsPanel() {
  setShown(settingPanel, true);
  S::play(&S::forwardButtonClick);
}
void GameManager::closeSettingsPanel() {
  setShown(settingPanel, false);
  S::play(&S::backButtonClick);
}

void GameManager::home() {
  // Chosen by index, unlike the named scene in Restart, so reordering the scenes changes where
  // this leads.
  engine::World::current().LoadScene(0);
  S::play(&S::backButtonClick);
}
void GameManager::Restart() {
  engine::World::current().LoadScene("Game");
  S::play(&S::backButtonClick);
}

// Saving needs both the slider and the data controller; the sound and the event follow even when
// one of them is missing.
void GameManager::setMusic() {
  if (auto* s = musicSlider.get())
    if (dataController* d = dataController::instance.get()) d->setMusicValue(s->value);
  S::play(&S::sliderSound);
  // Raised on every change, including a move down to zero, so listeners cannot take the event's
  // name as the new state.
  OnMusicOn.raise();
}
void GameManager::setSfx() {
  if (auto* s = sfxSlider.get())
    if (dataController* d = dataController::instance.get()) d->setSfxValue(s->value);
  S::play(&S::sliderSound);
  // Likewise raised on every change, also when the volume goes up.
  OnSfxOff.raise();
}

// Works by reading the balance and storing the sum, with a missing balance counted as 0. There is
// no lower limit here; use removeCoin for spending.
void GameManager::AddCoin(int coins) { FreeProgress::setCoins(FreeProgress::coins(0) + coins); }

// Refuses a price above the balance and then stores nothing, so callers must check the result
// before handing over the item. Spending everything is allowed: 50 from 50 leaves 0, while 51 from
// 50 returns false.
bool GameManager::removeCoin(int coins) {
  const int balance = FreeProgress::coins(0);
  if (balance - coins < 0) return false;
  FreeProgress::setCoins(balance - coins);
  return true;
}

}  // namespace velmora::freemode

using velmora::freemode::GameManager;
// The strings are what scenes and button actions bind to, such as the "GameManager.setMusic" that
// buildFreeSettingsPanel forms for this owner. Renaming a method is harmless as long as its string
// stays. setMusic and setSfx are each registered twice, with two different methods under one name.
ENGINE_INSPECT(GameManager) {
  using G = GameManager;
  cls.field("lensAnimation", &G::lensAnimation).required()
      .field("makeupItemList", &G::makeupItemList).required().field("dressupItemList", &G::dressupItemList).required()
      .field("toastMessage", &G::toastMessage).required()
      .property("toastText", [](GameManager& c) {
        // Reads back the toast's message, or an empty string when a piece is missing or the text
        // child is switched off. It tests the child's own flag and not the toast's, so text alone
        // does not prove that the toast is on screen.
        auto* t = c.toastMessage.get();
        auto* first = t ? t->child(0) : nullptr;
        auto* text = first ? first->GetComponent<engine::Text>() : nullptr;
        return text && first->activeSelf() ? text->text : std::string();
      })
      .field("shirts", &G::shirts).required().field("pants", &G::pants).required()
      .field("fullDress", &G::fullDress).required()
      .field("selectedBg", &G::selectedBg).field("unselectedBg", &G::unselectedBg)
      .field("categories", &G::categories).required().field("itemList", &G::itemList).required()
      .field("settingPanel", &G::settingPanel).required().field("canvas", &G::canvas).required()
      .field("lipstickList", &G::lipstickList).required().field("eyeLinerList", &G::eyeLinerList).required()
      .field("eyeShadowList", &G::eyeShadowList).required().field("lensList", &G::lensList).required()
      .field("eyeLashesList", &G::eyeLashesList).required().field("eyeBrowsList", &G::eyeBrowsList).required()
      .field("foundationList", &G::foundationList).required().field("contourList", &G::contourList).required()
      .field("blushList", &G::blushList).required().field("shirtList", &G::shirtList).required()
      .field("fullDressesList", &G::fullDressesList).required().field("pantList", &G::pantList).required()
      .field("hairsList", &G::hairsList).required().field("hairCutList", &G::hairCutList)
      .field("shoeWedgeList", &G::shoeWedgeList).required().field("NecklaceList", &G::NecklaceList).required()
      .field("EarringLongList", &G::EarringLongList).required().field("nosePinList", &G::nosePinList).required()
      .field("bagList", &G::bagList).required().field("girl", &G::girl).required()
      .field("variations", &G::variations).field("scrollRect", &G::scrollRect).field("contentPanel", &G::contentPanel)
      .field("lipstickBg", &G::lipstickBg).required().field("lipstickDrag", &G::lipstickDrag).required()
      .field("levelObjectives", &G::levelObjectives).field("levelsName", &G::levelsName)
      .field("Objectives", &G::Objectives).required().field("ObjectivesName", &G::ObjectivesName).required()
      .field("ObjectivesHeading", &G::ObjectivesHeading).required().field("ObjectivesBody", &G::ObjectivesBody).required()
      .field("subChapter", &G::subChapter).required()
      .field("objectivePanel", &G::objectivePanel).required()
      .field("levelsObjectivePanel", &G::levelsObjectivePanel).required()
      .field("musicSlider", &G::musicSlider).required().field("sfxSlider", &G::sfxSlider).required()
      .field("makeupBtn", &G::makeupBtn).required().field("previewBtn", &G::previewBtn).required()
      .field("submitBtn", &G::submitBtn).required()
      .field("lipstickDragChilds", &G::lipstickDragChilds)
      .op("hideLastSelectedList", &G::hideLastSelectedList)
      .op("showMakeupItems", &G::showMakeupItems).op("showDressupItems", &G::showDressupItems)
      .op("openVariations", &G::openVariations).op("ShowAndroidToastMessage", &G::ShowAndroidToastMessage)
      .op("hideLevelsObjectivePanel", &G::hideLevelsObjectivePanel)
      .op("openSettingsPanel", &G::openSettingsPanel).op("closeSettingsPanel", &G::closeSettingsPanel)
      .op("home", &G::home).op("Restart", &G::Restart).op("setMusic", &G::setMusic).op("setSfx", &G::setSfx)
      .op("setMusic", &G::setMusicFrom).op("setSfx", &G::setSfxFrom)
      .op("AddCoin", &G::AddCoin).op("removeCoin", &G::removeCoin)
      .op("showShirtList", &G::showShirtList).op("showlipstickList", &G::showlipstickList)
      .op("showEyeLinerList", &G::showEyeLinerList).op("showEyeShadowList", &G::showEyeShadowList)
      .op("showLensList", &G::showLensList).op("showEyeLashesList", &G::showEyeLashesList)
      .op("showEyeBrowsList", &G::showEyeBrowsList).op("showBlushList", &G::showBlushList)
      .op("showContourList", &G::showContourList).op("showFoundationList", &G::showFoundationList)
      .op("showFullDressesList", &G::showFullDressesList).op("showPantsList", &G::showPantsList)
      .op("showHairsList", &G::showHairsList).op("showShoeWedgeList", &G::showShoeWedgeList)
      .op("shownecklaceList", &G::shownecklaceList).op("showEarringLongList", &G::showEarringLongList)
      .op("showNosePinList", &G::showNosePinList).op("showBagsList", &G::showBagsList)
      .op("showHairCutList", &G::showHairCutList);
}
