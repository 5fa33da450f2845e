/*
 * Runs the wardrobe of a match: it settles which level is played, turns that level's item records
 * into buttons, and switches between the dress-up and make-up halves. Opening a category sets
 * `playerState` and builds its buttons once they are first needed; `CreateStateButtons` then waits
 * out the hide animation and shows the buttons matching whatever `playerState` holds by that time.
 * `kSlots` ties each category to its template and its list, so one build routine serves them all.
 * `Awake` must read the selected level before `Start` validates it, and the first build follows
 * that validation.
 */
#include "match/InGameplayUIManager.h"

#include "ads/Analyticsmanager.h"
#include "catalog/LevelLibrary.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "match/GameController.h"
#include "match/LevelWin_FailScript.h"
#include "match/References.h"
#include "menus/CheckIfTestBuild.h"
#include "profile/Prefs.h"
#include "scenes/kit/Style.h"
#include "wardrobe/DisableButtonsWithZeroItems.h"
#include "wardrobe/ItemHandler.h"
#include "wardrobe/TutorialGame.h"

namespace velmora {

namespace {

using M = InGameplayUIManager;
using Buttons = std::vector<engine::Weak<engine::GameObject>>;

// The panel's per-category fields, in the order of the category table.
struct Slot {
  // Pointers to members rather than to objects, so one constant table serves whichever manager
  // applies it with `this->*`.
  engine::Weak<engine::GameObject> M::*templ;
  // Filled by `buildCategory`; an empty list is what marks the category as not built yet.
  Buttons M::*built;
};
// clang-format off
constexpr std::array<Slot, kCategoryCount> kSlots{{
  {&M::topBtn, &M::topButtonsInLevel},
  {&M::bottomBtn, &M::bottomButtonsInLevel},
  {&M::dressBtn, &M::dressButtonsInLevel},
  {&M::shoesBtn, &M::shoesButtonsInLevel},
  {&M::purseBtn, &M::purseButtonsInLevel},
  {&M::braceletBtn, &M::braceletButtonsInLevel},
  {&M::headAccessoryBtn, &M::headAccessoryButtonsInLevel},
  {&M::lipStickBtn, &M::lipStickButtonsInLevel},
  {&M::necklaceBtn, &M::necklaceButtonsInLevel},
  {&M::eyeBrowsBtn, &M::eyeBrowsButtonsInLevel},
  {&M::lensBtn, &M::lensButtonsInLevel},
  {&M::eyeShadowBtn, &M::eyeShadowButtonsInLevel},
  {&M::blushBtn, &M::blushButtonsInLevel},
  {&M::nosePinsBtn, &M::nosePinsButtonsInLevel},
  {&M::hairBtn, &M::hairButtonsInLevel},
  {&M::earringsBtn, &M::earringsButtonsInLevel},
  {&M::eyelashesBtn, &M::eyelashesButtonsInLevel},
  {&M::scarfBtn, &M::scarfButtonsInLevel},
}};
// clang-format on

// Fixed tab indices.
constexpr int kLipstickTab = 0;
// Tab indices address `categoryButtons` and `tabBackgrounds` alike, so both vectors have to keep
// the same tab order.
constexpr int kTopsTab = 12;
constexpr int kBottomsTab = 13;
constexpr int kDressTab = 14;

// Whether a record passes its category's gate; the walk over the list goes on either way.
bool passesGate(const ItemRecord& r, ItemGate gate, int finishedMatches) {
  // A refused record is left out of the scroll list entirely; it does not appear as a locked
  // button.
  auto& store = prefs();
  // Gates outside these four ignore the completion reward, so a reward record in such a category
  // is offered from the first match.
  const bool rewardGate = gate == ItemGate::FinishedMatches || gate == ItemGate::FinishedThenDailyPacks ||
                          gate == ItemGate::StoredCount || gate == ItemGate::CategoryThenStoredCount;
  // The threshold is inclusive: a reward asking for 5 matches is held back at 4 finished and
  // offered at 5.
  if (rewardGate && r.levelCompletionReward && finishedMatches < r.levelsPlayedAmountForReward) return false;
  // Records flagged for a pack need that pack's key in the store, and a record flagged for both
  // needs both keys. Only the key's presence counts, not its value.
  if (gate == ItemGate::DailyPacks || gate == ItemGate::FinishedThenDailyPacks) {
    if (r.dailyPack.Pack1 && !store.HasKey("DailyPack1Bought")) return false;
    if (r.dailyPack.Pack2 && !store.HasKey("DailyPack2Bought")) return false;
  }
  // The unlock key of a category gate is not looked at here; `buildCategory` tests it once, before
  // walking the records.
  return true;
}

// Destroyed objects and objects without a Button are skipped. Activity is left alone, so a hidden
// button can be made pressable and stays hidden.
void setInteractable(const Buttons& list) {
  for (auto& b : list)
    if (auto* g = b.get())
      if (auto* btn = g->GetComponent<engine::Button>()) btn->interactable = true;
}

// Only activates; whatever should disappear has to be hidden first, as `showState` does with
// `totalButtons`.
void showAll(const Buttons& list) {
  for (auto& b : list)
    if (auto* g = b.get()) g->SetActive(true);
}

}  // namespace

// Gathers the bindings and the player's selection. Nothing is built here, since the level list is
// fetched in `Start`.
void InGameplayUIManager::Awake() {
  References* refs = References::instance.get();
  references = refs;
  _dataController = DataController::instance();
  if (auto* data = _dataController.get()) {
    const int avatar = data->selectedAIavatar();
    // An avatar number outside the sprite list, negative ones included, leaves the image with the
    // sprite it already had.
    if (auto* img = AIAvatar.get(); img && avatar >= 0 && static_cast<size_t>(avatar) < avatarSpriteList.size())
      img->sprite = avatarSpriteList[static_cast<size_t>(avatar)];
  }
  // `_girl` is replaced only when the scene bindings supply an animator, so one assigned
  // beforehand survives a missing binding.
  if (engine::Animator* girl = refs ? refs->GirlAnimator.get() : nullptr) _girl = girl;
  // The stored word names the half that is not open: the wardrobe starts in dress-up and stores
  // "Makeup", and `OnMakeUpClick` stores "Dressup".
  prefs().SetString("lastOpened", "Makeup");
  instance = this;
  // Taken over unchecked; `Start` tests the number against the level list once that list is known.
  if (auto* data = _dataController.get()) lvlNum = data->selectedLevels();
}

// The order matters: the level number is corrected first, because the first build, the background
// and the analytics event all go through `currentLevel`.
void InGameplayUIManager::Start() {
  if (auto* r = References::instance.get()) level = r->levels;
  // A level the loader refused, or one past the end, is never played: the match falls back to level 0.
  if (level && level == LevelLibrary::get().shared()) {
    // The library's own list can contain refused levels, so the library decides. Any other list
    // gets just the range test below: with 5 levels, both -1 and 5 turn into 0.
    lvlNum = LevelLibrary::get().playableOr0(lvlNum);
  } else if (level && !level->empty() && (lvlNum < 0 || static_cast<size_t>(lvlNum) >= level->size())) {
    // Logged before the reset, so that the message shows the number that was selected. An empty
    // list skips this branch and `currentLevel` then yields null.
    engine::logWarning("wardrobe: selected level ", lvlNum, " is not among the ", level->size(), " levels; playing level 0");
    lvlNum = 0;
  }
  // Clears both the stored score keys and the running total, so points from an earlier match do
  // not carry over.
  if (LevelWin_FailScript* score = LevelWin_FailScript::instance.get()) {
    score->ClearScoreKeys();
    score->totalScore = 0;
  }
  // Builds the first category directly, without the hide animation and delay that
  // `CreateStateButtons` brings.
  CreateTopsOrDressesAccordingToItemCount();
  LevelsSO* lvl = currentLevel();
  if (auto* bg = Background.get(); bg && lvl) bg->sprite = lvl->levelBackground;
  if (auto* analytics = Analyticsmanager::instance.get(); analytics && lvl)
    analytics->LevelStartEvent("v13_" + lvl->objectiveText);
}

// The result points into the shared vector: writes through it are seen by each holder of the list,
// and growing the vector would leave it dangling. Fetch it anew instead of storing it.
LevelsSO* InGameplayUIManager::currentLevel() {
  if (!level || lvlNum < 0 || static_cast<size_t>(lvlNum) >= level->size()) return nullptr;
  return &(*level)[static_cast<size_t>(lvlNum)];
}

// The category's number indexes `kSlots` without a range check, so the enum and the table must
// keep the same order.
engine::Weak<engine::GameObject>& InGameplayUIManager::templateOf(Category c) {
  return this->*kSlots[static_cast<size_t>(c)].templ;
}

// Returns the member itself, not a copy; `buildCategory` appends through this reference.
Buttons& InGameplayUIManager::buttonsOf(Category c) { return this->*kSlots[static_cast<size_t>(c)].built; }

// Works without an instance and does nothing when the scene bindings are absent; a missing brush
// does not stop the others from being hidden.
void InGameplayUIManager::hideBrushes() {
  const References* refs = References::instance.get();
  if (!refs) return;
  for (Brush brush : {Brush::Lipstick, Brush::Mascara, Brush::EyeShadow})
    if (engine::GameObject* g = refs->brush(brush).get()) g->SetActive(false);
}

// With no flag object found the answer is false, so items keep their normal locks.
bool InGameplayUIManager::allUnlocked() {
  const CheckIfTestBuild* flag = CheckIfTestBuild::instance();
  return flag && flag->testBuild;
}

// Does not hide the previous category's buttons; that is left to `CreateStateButtons`.
void InGameplayUIManager::openCategory(Category c) {
  // A buy panel left open blocks only the preview: a category tab closes it, as an item does.
  closeBuyPanel();
  const CategoryTraits& info = categoryInfo(c);
  // A missing "GameLaunch" key reads as 1, so the tutorial is told of the lipstick tab until
  // another value is stored.
  if (c == Category::Lipstick && prefs().GetInt("GameLaunch", 1) == 1)
    if (auto* t = TutorialGame::instance.get()) t->lipstickBtnClick();
  if (info.hidesBrushes) hideBrushes();
  // Set before the build and kept even if the build adds nothing, for instance because the
  // category is still to be bought.
  playerState = info.state;
  buildCategory(c);
}

// Can be called repeatedly: it returns at once when buttons exist, and it leaves `playerState`
// untouched.
void InGameplayUIManager::buildCategory(Category c) {
  Buttons& built = buttonsOf(c);
  // A build that produced no button leaves the list empty, so the next opening tries again. That
  // lets a category bought during the match fill up without a restart.
  if (!built.empty()) return;
  const CategoryTraits& info = categoryInfo(c);
  if ((info.gate == ItemGate::CategoryBought || info.gate == ItemGate::CategoryThenStoredCount) &&
      !prefs().HasKey(std::string(info.unlockKey)))
    return;
  LevelsSO* lvl = currentLevel();
  engine::GameObject* templ = templateOf(c).get();
  engine::GameObject* parent = ItemScrollView.get();
  if (!lvl || !templ || !parent) return;
  // Without a data controller the player counts as having finished no match, which holds back
  // rewards with a threshold above 0.
  const int finished = _dataController.get() ? _dataController->levels() : 0;

  // One lookup of the all-unlocked flag serves every button of the build.
  // The flag's lookup walks the scenes: a build reads it once for all its buttons.
  const bool unlocked = allUnlocked();
  // A reference to the level's own list, so the index and points written below stay in the shared
  // level data.
  std::vector<ItemRecord>& records = itemsOf(*lvl, c);
  for (size_t i = 0; i < records.size(); ++i) {
    ItemRecord& r = records[i];
    // Skipping does not renumber: if record 1 of three is refused, the buttons are named with _0
    // and _2 while sitting at positions 0 and 1 of `built`.
    if (!passesGate(r, info.gate, finished)) continue;
    // Written before `setRecord`, so the handler receives the position in the level's list along
    // with the category's points.
    r.index = static_cast<int32_t>(i);
    r.itemPoints = info.itemPoints;
    engine::GameObject* button = engine::Instantiate(templ, parent);
    button->name = std::string(info.key) + "_" + std::to_string(i);
    if (auto* handler = button->GetComponent<ItemHandler>()) {
      handler->setRecord(r);
      handler->takeAllUnlocked(unlocked);
    }
    // Built buttons are visible straight away. `Start` relies on this for the first category, as
    // it runs no `showState` afterwards.
    button->SetActive(true);
    built.push_back(button);
    // `showState` hides exactly what is in this list; a button left out of it would remain on
    // screen under the other tabs.
    totalButtons.push_back(button);
  }
}

// Defines two members per category. For tops, `CreateTopsButtons` calls
// `openCategory(Category::Top)`, which also changes the state and closes the buy panel, while
// `AddTops` calls `buildCategory(Category::Top)` and merely builds.
#define VELMORA_CATEGORY_OPS(Open, Build, Cat)                      \
  void InGameplayUIManager::Open() { openCategory(Category::Cat); } \
  void InGameplayUIManager::Build() { buildCategory(Category::Cat); }
VELMORA_CATEGORY_OPS(CreateTopsButtons, AddTops, Top)
VELMORA_CATEGORY_OPS(CreateBottomsButtons, AddBottoms, Bottom)
VELMORA_CATEGORY_OPS(CreateDressButtons, AddDresses, Dress)
VELMORA_CATEGORY_OPS(CreateShoesButtons, AddShoes, Shoes)
VELMORA_CATEGORY_OPS(CreatePurseButtons, AddPurse, Purse)
VELMORA_CATEGORY_OPS(CreateBraceletButtons, AddBracelets, Bracelet)
VELMORA_CATEGORY_OPS(CreateHeadAccessoryButtons, AddHeadAccessory, HeadAccessory)
VELMORA_CATEGORY_OPS(CreateScarfButtons, AddScarves, Scarf)
VELMORA_CATEGORY_OPS(CreateLipStickButtons, AddLipSticks, Lipstick)
VELMORA_CATEGORY_OPS(CreateNecklaceButtons, AddNecklace, Necklace)
VELMORA_CATEGORY_OPS(CreateEyebrowsButtons, AddEyebrows, EyeBrows)
VELMORA_CATEGORY_OPS(CreateLensButtons, AddLens, Lens)
VELMORA_CATEGORY_OPS(CreateEyeShadowButtons, AddEyeShadow, EyeShadow)
VELMORA_CATEGORY_OPS(CreateBlushButtons, AddBlush, Blush)
VELMORA_CATEGORY_OPS(CreateNosePinsButtons, AddNosePins, NosePins)
VELMORA_CATEGORY_OPS(CreateHairButtons, AddHair, Hair)
VELMORA_CATEGORY_OPS(CreateEarringsButtons, AddEarrings, Earrings)
VELMORA_CATEGORY_OPS(CreateEyelashesButtons, AddEyelashes, Eyelashes)
#undef VELMORA_CATEGORY_OPS

void InGameplayUIManager::hideTab(int index) {
  // An index without a tab is ignored, so a panel with fewer tabs than the fixed indices expect
  // still works.
  if (index < 0 || static_cast<size_t>(index) >= categoryButtons.size()) return;
  if (auto* b = categoryButtons[static_cast<size_t>(index)].get()) b->gameObject()->SetActive(false);
}

// Chooses by the number of tops. One top, or three and more, opens tops; two tops open them from
// 10 finished matches on; no tops, or no level, leads to dresses.
void InGameplayUIManager::CreateTopsOrDressesAccordingToItemCount() {
  LevelsSO* lvl = currentLevel();
  const size_t tops = lvl ? lvl->tops.size() : 0;
  const int finished = _dataController.get() ? _dataController->levels() : 0;
  if ((tops == 2 && finished >= 10) || (tops != 0 && tops != 2)) {
    // The state is set by hand because `AddTops` only builds. It must agree with the built
    // category, or a pending `showState` would show another one.
    playerState = PlayerState::Top;
    AddTops();
    DisableCurrentlySelectedButton(kTopsTab);
    return;
  }
  if (tops == 2) {
    // Two tops are a reward pair: before the tenth match the level is played in dresses.
    hideTab(kTopsTab);
    // A single bottom loses its tab together with the two tops; with two or more bottoms the tab
    // stays.
    if (lvl && lvl->bottoms.size() == 1) hideTab(kBottomsTab);
  }
  playerState = PlayerState::Dress;
  AddDresses();
  DisableCurrentlySelectedButton(kDressTab);
}

// The category should already be built and `playerState` set, or be so before the delay ends,
// since the routine shows existing buttons and builds none.
void InGameplayUIManager::CreateStateButtons() {
  if (auto* a = BottomScrollViewAnimator.get()) a->Play("hideBottomScroll");
  StartCoroutine(showState());
}

engine::Routine InGameplayUIManager::showState() {
  // `playerState` is read after this wait, not when the routine starts. Two quick tab presses
  // therefore run two routines that both show the later choice.
  co_await engine::Seconds(0.5);
  if (auto* scroll = bottomScrollRect.get()) {
    // Stops leftover scrolling first, so that it does not carry the list away from the start
    // position set next.
    scroll->StopMovement();
    scroll->setHorizontalNormalizedPosition(0.0f);
  }
  // Hides the buttons of all categories before the chosen ones are shown, because `showAll` never
  // deactivates anything.
  for (auto& b : totalButtons)
    if (auto* g = b.get()) g->SetActive(false);
  // Tops, bottoms and dresses each make the buttons of the other two pressable again, while their
  // own buttons keep the state they had.
  switch (playerState) {
    case PlayerState::Top:
      showAll(topButtonsInLevel);
      EnableAllBottomsInteractability();
      EnableAllDressesInteractability();
      break;
    case PlayerState::Bottom:
      showAll(bottomButtonsInLevel);
      EnableAllDressesInteractability();
      EnableAllTopsInteractability();
      break;
    case PlayerState::Dress:
      showAll(dressButtonsInLevel);
      EnableAllTopsInteractability();
      EnableAllBottomsInteractability();
      break;
    // One state covers three categories, so bracelets, head accessories and scarves share the
    // scroll list.
    case PlayerState::Accessories:
      showAll(braceletButtonsInLevel);
      showAll(headAccessoryButtonsInLevel);
      showAll(scarfButtonsInLevel);
      break;
    // These two states have no buttons to show; the list stays empty after the hiding above.
    case PlayerState::Foundation:
    case PlayerState::Eyeliner: break;
    default:
      // The loop index serves both as table row and as `Category` value, so `kCategoryTable` must
      // follow the enum's order.
      for (size_t i = 0; i < kCategoryCount; ++i)
        if (kCategoryTable[i].state == playerState) showAll(buttonsOf(static_cast<Category>(i)));
      break;
  }
}

void InGameplayUIManager::DisableCurrentlySelectedButton(int index) {
  // Frees all tabs first, so at most one is blocked afterwards. Tabs hidden by `hideTab` stay
  // hidden, as only their pressability changes.
  for (auto& b : categoryButtons)
    if (auto* btn = b.get()) btn->interactable = true;
  // The current tab cannot be pressed again. An index out of range, such as -1, leaves every tab
  // pressable and none drawn as selected.
  if (index >= 0 && static_cast<size_t>(index) < categoryButtons.size())
    if (auto* btn = categoryButtons[static_cast<size_t>(index)].get()) btn->interactable = false;
  // The current tab also reads as selected.
  for (size_t i = 0; i < tabBackgrounds.size(); ++i)
    if (auto* bg = tabBackgrounds[i].get())
      bg->sprite = static_cast<int>(i) == index ? kit::style().sprite.tabSelected : kit::style().sprite.tab;
}

// Reaches buttons already built; for a category not opened yet the list is empty and the call does
// nothing.
void InGameplayUIManager::EnableAllTopsInteractability() { setInteractable(topButtonsInLevel); }
void InGameplayUIManager::EnableAllBottomsInteractability() { setInteractable(bottomButtonsInLevel); }
void InGameplayUIManager::EnableAllDressesInteractability() { setInteractable(dressButtonsInLevel); }

// Closes the panel by firing its cross button's click event, so the listeners attached there run
// as for a real press. Without a cross button the panel stays open.
void InGameplayUIManager::closeBuyPanel() {
  GameController* controller = GameController::instance();
  engine::GameObject* buy = controller ? controller->BuyPanel.get() : nullptr;
  if (!buy || !buy->activeInHierarchy()) return;
  if (engine::Button* cross = controller->BuyPanelCrossBtn.get()) cross->onClick.invoke(cross);
}

void InGameplayUIManager::OnDressUpClick() {
  prefs().SetString("lastOpened", "Makeup");
  // Provisional: the choice between tops and dresses below may change it to `Dress`, and the
  // routine started next sees that result because it waits before reading the state.
  playerState = PlayerState::Top;
  CreateStateButtons();
  if (auto* g = _girl.get()) g->Play("GirlDressup");
  if (auto* a = makeUpScroll.get()) a->Play("MakeupScrollHide");
  if (auto* a = dressUpScroll.get()) a->Play("DressUpScrollShow");
  // Read from outside through `openHalf`.
  gameState = GameState::DressUp;
  CreateTopsOrDressesAccordingToItemCount();
  hideBrushes();
  closeBuyPanel();
}

void InGameplayUIManager::OnMakeUpClick() {
  prefs().SetString("lastOpened", "Dressup");
  playerState = PlayerState::Lipstick;
  // Goes through the opening call rather than `AddLipSticks`, so the tutorial is informed and the
  // state comes from the category's own entry.
  CreateLipStickButtons();
  CreateStateButtons();
  if (auto* g = _girl.get()) g->Play("GirlMakeup");
  if (auto* a = makeUpScroll.get()) a->Play("MakeupScrollShow");
  if (auto* a = dressUpScroll.get()) a->Play("DressUpScrollIHide");
  gameState = GameState::MakeUp;
  DisableCurrentlySelectedButton(kLipstickTab);
  closeBuyPanel();
}

void InGameplayUIManager::showComingSoon() {
  engine::GameObject* notice = comingSoon.get();
  if (!notice) return;
  notice->SetActive(true);
  // Drops the hide still pending from an earlier call. A second call 0.6 s after the first thus
  // hides the notice at 1.6 s instead of 1.0 s.
  CancelInvoke();
  // The delayed call holds a weak handle, so a notice destroyed within that second is skipped
  // rather than touched.
  engine::Weak<engine::GameObject> w(notice);
  Invoke([w] { if (auto* g = w.get()) g->SetActive(false); }, 1.0f);
}

// Call after the first build: until tops are built their list is empty, and the tops and bottoms
// tabs would be hidden.
void InGameplayUIManager::CheckCategoriesWithZeroItemsToDisable() {
  auto* tabs = DisableButtonsWithZeroItems::instance.get();
  if (!tabs) return;
  // Judged by built buttons, not by the level's list. A level whose two tops are still held back
  // therefore loses both tabs here, whatever its number of bottoms.
  if (topButtonsInLevel.empty()) {
    if (auto* g = tabs->bottom.get()) g->SetActive(false);
    if (auto* g = tabs->tops.get()) g->SetActive(false);
  }
  LevelsSO* lvl = currentLevel();
  // Dresses are judged by the level's data instead, so the tab stays when dresses exist but have
  // not been built.
  if (lvl && lvl->fullDress.empty())
    if (auto* g = tabs->dress.get()) g->SetActive(false);
}

using InGameplayPlayerState = PlayerState;
using InGameplayGameState = GameState;
// Numbers and names are repeated by hand and must be kept in step with the enum's values.
ENGINE_ENUM(InGameplayPlayerState,
            {{0, "Top"}, {1, "Bottom"}, {2, "Dress"}, {3, "Shoes"}, {4, "Purse"}, {5, "Accessories"}, {6, "Necklace"},
             {7, "Lipstick"}, {8, "Foundation"}, {9, "Eyeliner"}, {10, "EyeShadow"}, {11, "EyeBrows"}, {12, "Lens"},
             {13, "Hair"}, {14, "Blush"}, {15, "Earrings"}, {16, "NosePins"}, {17, "Eyelashes"}});
ENGINE_ENUM(InGameplayGameState, {{0, "DressUp"}, {1, "MakeUp"}});

// Publishes members under fixed text names. The level list appears as a count, 0 when there is
// none, and the private `gameState` is read through `openHalf`.
ENGINE_INSPECT(InGameplayUIManager) {
  using T = InGameplayUIManager;
  cls.field("_dataController", &T::_dataController)
      .field("Background", &T::Background).required()
      .field("bottomScrollRect", &T::bottomScrollRect)
      .field("BottomScrollViewAnimator", &T::BottomScrollViewAnimator)
      .property("levelCount", [](T& m) { return static_cast<int>(m.level ? m.level->size() : 0); })
      .field("avatarSpriteList", &T::avatarSpriteList)
      .field("AIAvatar", &T::AIAvatar)
      .field("ItemScrollView", &T::ItemScrollView)
      .field("itemScrollViewMain", &T::itemScrollViewMain)
      .field("makeUpScroll", &T::makeUpScroll)
      .field("dressUpScroll", &T::dressUpScroll)
      .field("comingSoon", &T::comingSoon)
      .field("_girl", &T::_girl)
      .field("totalButtons", &T::totalButtons)
      .field("lvlNum", &T::lvlNum)
      .field("playerState", &T::playerState)
      .field("categoryButtons", &T::categoryButtons)
      .property("gameState", [](T& m) { return m.openHalf(); })
      .field("references", &T::references)
      .field("topBtn", &T::topBtn).field("topButtonsInLevel", &T::topButtonsInLevel)
      .field("bottomBtn", &T::bottomBtn).field("bottomButtonsInLevel", &T::bottomButtonsInLevel)
      .field("dressBtn", &T::dressBtn).field("dressButtonsInLevel", &T::dressButtonsInLevel)
      .field("shoesBtn", &T::shoesBtn).field("shoesButtonsInLevel", &T::shoesButtonsInLevel)
      .field("purseBtn", &T::purseBtn).field("purseButtonsInLevel", &T::purseButtonsInLevel)
      .field("braceletBtn", &T::braceletBtn).field("braceletButtonsInLevel", &T::braceletButtonsInLevel)
      .field("headAccessoryBtn", &T::headAccessoryBtn).field("headAccessoryButtonsInLevel", &T::headAccessoryButtonsInLevel)
      .field("lipStickBtn", &T::lipStickBtn).field("lipStickButtonsInLevel", &T::lipStickButtonsInLevel)
      .field("necklaceBtn", &T::necklaceBtn).field("necklaceButtonsInLevel", &T::necklaceButtonsInLevel)
      .field("eyeBrowsBtn", &T::eyeBrowsBtn).field("eyeBrowsButtonsInLevel", &T::eyeBrowsButtonsInLevel)
      .field("lensBtn", &T::lensBtn).field("lensButtonsInLevel", &T::lensButtonsInLevel)
      .field("eyeShadowBtn", &T::eyeShadowBtn).field("eyeShadowButtonsInLevel", &T::eyeShadowButtonsInLevel)
      .field("blushBtn", &T::blushBtn).field("blushButtonsInLevel", &T::blushButtonsInLevel)
      .field("nosePinsBtn", &T::nosePinsBtn).field("nosePinsButtonsInLevel", &T::nosePinsButtonsInLevel)
      .field("hairBtn", &T::hairBtn).field("hairButtonsInLevel", &T::hairButtonsInLevel)
      .field("earringsBtn", &T::earringsBtn).field("earringsButtonsInLevel", &T::earringsButtonsInLevel)
      .field("eyelashesBtn", &T::eyelashesBtn).field("eyelashesButtonsInLevel", &T::eyelashesButtonsInLevel)
      .field("scarfBtn", &T::scarfBtn).field("scarfButtonsInLevel", &T::scarfButtonsInLevel)
      .op("CreateTopsButtons", &T::CreateTopsButtons)
      .op("CreateBottomsButtons", &T::CreateBottomsButtons)
      .op("CreateDressButtons", &T::CreateDressButtons)
      .op("CreateShoesButtons", &T::CreateShoesButtons)
      .op("CreatePurseButtons", &T::CreatePurseButtons)
      .op("CreateBraceletButtons", &T::CreateBraceletButtons)
      .op("CreateHeadAccessoryButtons", &T::CreateHeadAccessoryButtons)
      .op("CreateScarfButtons", &T::CreateScarfButtons)
      .op("CreateLipStickButtons", &T::CreateLipStickButtons)
      .op("CreateNecklaceButtons", &T::CreateNecklaceButtons)
      .op("CreateEyebrowsButtons", &T::CreateEyebrowsButtons)
      .op("CreateLensButtons", &T::CreateLensButtons)
      .op("CreateEyeShadowButtons", &T::CreateEyeShadowButtons)
      .op("CreateBlushButtons", &T::CreateBlushButtons)
      .op("CreateNosePinsButtons", &T::CreateNosePinsButtons)
      .op("CreateHairButtons", &T::CreateHairButtons)
      .op("CreateEarringsButtons", &T::CreateEarringsButtons)
      .op("CreateEyelashesButtons", &T::CreateEyelashesButtons)
      .op("AddTops", &T::AddTops).op("AddBottoms", &T::AddBottoms).op("AddDresses", &T::AddDresses)
      .op("AddShoes", &T::AddShoes).op("AddPurse", &T::AddPurse).op("AddBracelets", &T::AddBracelets)
      .op("AddHeadAccessory", &T::AddHeadAccessory).op("AddScarves", &T::AddScarves)
      .op("AddLipSticks", &T::AddLipSticks).op("AddNecklace", &T::AddNecklace).op("AddEyebrows", &T::AddEyebrows)
      .op("AddLens", &T::AddLens).op("AddEyeShadow", &T::AddEyeShadow).op("AddBlush", &T::AddBlush)
      .op("AddNosePins", &T::AddNosePins).op("AddHair", &T::AddHair).op("AddEarrings", &T::AddEarrings)
      .op("AddEyelashes", &T::AddEyelashes)
      .op("CreateTopsOrDressesAccordingToItemCount", &T::CreateTopsOrDressesAccordingToItemCount)
      .op("CreateStateButtons", &T::CreateStateButtons)
      .op("DisableCurrentlySelectedButton", &T::DisableCurrentlySelectedButton)
      .op("EnableAllTopsInteractability", &T::EnableAllTopsInteractability)
      .op("EnableAllBottomsInteractability", &T::EnableAllBottomsInteractability)
      .op("EnableAllDressesInteractability", &T::EnableAllDressesInteractability)
      .op("OnDressUpClick", &T::OnDressUpClick)
      .op("OnMakeUpClick", &T::OnMakeUpClick)
      .op("showComingSoon", &T::showComingSoon)
      .op("CheckCategoriesWithZeroItemsToDisable", &T::CheckCategoriesWithZeroItemsToDisable);
}

}  // namespace velmora
