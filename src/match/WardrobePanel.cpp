/*
 * Builds the wardrobe's part of the match screen and connects it to the match.
 * WardrobePanelHandles::mount drives it: it has build lay out the tab strips, item list, side
 * buttons, blockers and item templates, then adds the components that run them and copies the
 * handles across. Two static tables describe the tabs. The strips show them in table order, while
 * the handles file them under each tab's own index, and the bindings go by that index. Tab actions
 * look up their panel or controller at the tap, so build can wire them before mount adds the
 * panel's manager.
 */
#include "match/WardrobePanel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/BuyPanel.h"
#include "match/GameController.h"
#include "match/GameplayPanel.h"
#include "match/InGameplayUIManager.h"
#include "match/PreviewPanel.h"
#include "scenes/kit/Kit.h"
#include "wardrobe/DisableButtonsWithZeroItems.h"
#include "wardrobe/ItemHandler.h"
#include "wardrobe/Reset.h"
#include "wardrobe/TutorialGame.h"
#include "wardrobe/TutorialPointerPanel.h"
#include "wardrobe/Undo1.h"

namespace velmora {

using namespace kit;
using engine::GameObject;
using engine::Vec2;

namespace {

// One category tab: its fixed index, icon, caption and what it opens.
struct TabInfo {
  // The slot in categoryTabs and tabBackgrounds and the number passed to
  // DisableCurrentlySelectedButton, not the place in the strip: Tops stands first but has 12. It
  // must be unique across both tables and below kTabCount.
  int index;
  const char* name;
  const char* icon;
  const char* caption;
  // Opened in this order on one tap; the Extras tab opens three categories.
  std::vector<Category> opens;
  /// The match controller's offer of a category bought once ("" for none), by its registered
  /// name and as the member it runs.
  const char* lockedOffer = "";
  // Set it together with lockedOffer: this pointer decides whether the tap runs an offer, while
  // the name decides whether the tab gets a lock picture.
  void (GameController::*offer)() = nullptr;
};

const std::vector<TabInfo>& dressUpTabs() {
  // Built on the first call and kept, so the returned reference stays valid. These tabs hold
  // indices 10 to 15.
  static const std::vector<TabInfo> tabs{
      {12, "TopsTab", "ui/tab_top", "Tops", {Category::Top}},
      {13, "BottomsTab", "ui/tab_bottom", "Bottoms", {Category::Bottom}},
      {14, "DressTab", "ui/tab_dress", "Dresses", {Category::Dress}},
      {10, "ShoesTab", "ui/tab_shoes", "Shoes", {Category::Shoes}},
      {11, "PurseTab", "ui/tab_purse", "Bags", {Category::Purse}},
      {15, "AccessoriesTab", "ui/tab_bracelet", "Extras", {Category::Bracelet, Category::HeadAccessory, Category::Scarf}},
  };
  return tabs;
}

const std::vector<TabInfo>& makeUpTabs() {
  // Indices 0 to 9, which with the dress-up tabs' 10 to 15 fill sixteen slots without a gap.
  static const std::vector<TabInfo> tabs{
      {0, "LipstickTab", "ui/tab_lipstick", "Lips", {Category::Lipstick}},
      {1, "EyeShadowTab", "ui/tab_eyeShadow", "Shadow", {Category::EyeShadow}},
      {2, "EyelashesTab", "ui/tab_eyelashes", "Lashes", {Category::Eyelashes}},
      {3, "LensTab", "ui/tab_lens", "Lens", {Category::Lens}},
      {4, "HairTab", "ui/tab_hair", "Hair", {Category::Hair}},
      {5, "EarringsTab", "ui/tab_earrings", "Earrings", {Category::Earrings}},
      {6, "NecklaceTab", "ui/tab_necklace", "Necklace", {Category::Necklace}},
      {7, "NosePinsTab", "ui/tab_nosePins", "Nose pin", {Category::NosePins}, "ShowBuyNosePinsIfLocked",
       &GameController::ShowBuyNosePinsIfLocked},
      {8, "EyebrowsTab", "ui/tab_eyebrows", "Brows", {Category::EyeBrows}, "ShowBuyEyebrowsPanelIfLocked",
       &GameController::ShowBuyEyebrowsPanelIfLocked},
      {9, "BlushTab", "ui/tab_blush", "Blush", {Category::Blush}, "ShowBuyBlushPanelIfLocked",
       &GameController::ShowBuyBlushPanelIfLocked},
  };
  return tabs;
}

// A horizontal strip of tabs that slides in and out with its half.
TabBarHandles tabStrip(GameObject* parent, const std::string& name, const std::vector<TabInfo>& tabs,
                       engine::Weak<engine::Animator>& animator, float startX) {
  const Style& s = style();
  const Vec2 stripSize{1080, s.size.tab.y + 60};
  ScrollListHandles list = scrollList(parent, name, Place::at(kBottom, stripSize, {startX, -290}),
                                      ScrollSpec{.horizontal = true, .flow = Flow{.padding = Padding::symmetric(5, 0)}});
  // Both strips use the same controller; the handle passed back through the reference tells the
  // two halves apart.
  auto* a = list.scroll->gameObject()->AddComponent<engine::Animator>();
  a->controller = "wardrobe/TabScrolls";
  animator = a;
  std::vector<TabSpec> specs;
  // Specs follow the table's order, so position i in the finished bar is entry i of the table. The
  // collecting step in build depends on that match.
  for (const TabInfo& t : tabs) specs.push_back({t.name, t.icon, t.caption});
  // One tab and one tight gap per entry: the ten make-up tabs get a bar ten such steps wide, which
  // may outgrow the 1080 strip and scroll.
  const float width = tabs.size() * (s.size.tab.x + s.gap.tight);
  TabBarHandles bar = tabBar(list.content.get(), name + "Bar", Place::sized({width, s.size.tab.y + 40}), specs, -1);
  // The current tab is the one not pressable; its selected background says so, not a grey veil.
  for (auto& tab : bar.tabs) tab->disabledColor = engine::Color::white();
  return bar;
}

// Runs a member of the wardrobe panel, whichever instance the match has when the tab is tapped.
std::function<void()> onPanel(std::function<void(InGameplayUIManager&)> call) {
  // The closure owns the call, so it can outlive wireTab. With no panel alive at the tap, nothing
  // happens.
  return [call = std::move(call)] {
    if (InGameplayUIManager* panel = InGameplayUIManager::instance.get()) call(*panel);
  };
}

// Runs a member of the match controller, whichever instance the match has when tapped.
std::function<void()> onController(void (GameController::*op)()) {
  // Only the member pointer is kept, never a controller, so no stale object is called after the
  // match's controller is replaced. Without one the tap does nothing.
  return [op] {
    if (GameController* controller = GameController::instance()) (controller->*op)();
  };
}

// The actions a tab runs, in the wardrobe's order: the offer of a closed category, the open
// operations, the showing routine and the tab mark. Each keeps its registered name, for the
// scene check and the console, and runs its member directly.
void wireTab(engine::Button* tab, const TabInfo& info) {
  // For nose pins this adds GameController.ShowBuyNosePinsIfLocked ahead of the opening actions;
  // tabs without an offer start with those.
  if (info.offer) tab->onClick.add(std::string("GameController.") + info.lockedOffer, {}, onController(info.offer));
  for (Category c : info.opens)
    tab->onClick.add("InGameplayUIManager." + std::string(categoryInfo(c).openOperation), {},
                     onPanel([c](InGameplayUIManager& p) { p.openCategory(c); }));
  // Added once, after the openings: the Extras tab adds three openCategory actions, then a single
  // CreateStateButtons, then the mark for index 15.
  tab->onClick.add("InGameplayUIManager.CreateStateButtons", {},
                   onPanel([](InGameplayUIManager& p) { p.CreateStateButtons(); }));
  const int index = info.index;
  tab->onClick.add("InGameplayUIManager.DisableCurrentlySelectedButton", {engine::Value(index)},
                   onPanel([index](InGameplayUIManager& p) { p.DisableCurrentlySelectedButton(index); }));
}

GameObject* blocker(GameObject* parent, const std::string& name, const Place& where) {
  GameObject* g = box(parent, name, where);
  auto* img = g->AddComponent<engine::Image>();
  // An alpha of 90 out of 255, about a third, leaves what lies beneath visible.
  img->color = engine::Color::rgba(40, 8, 48, 90);
  g->SetActive(false);
  return g;
}

}  // namespace

// Lays out the whole panel under the given object and returns its handles, without adding the
// manager or filling any component's fields; mount does that afterwards. The order of creation
// matters in places, because siblings are found by position and the blockers have to come after
// what they cover.
WardrobePanelHandles WardrobePanelHandles::build(GameObject* mount) {
  const Style& s = style();
  WardrobePanelHandles h;
  h.root = mount;
  // Sized up front because the tabs are stored by index, not appended: the dress-up strip comes
  // first and fills slots 10 to 15 before 0 to 9 exist. kTabCount must therefore be at least 16.
  h.categoryTabs.resize(kTabCount);
  h.tabBackgrounds.resize(kTabCount);

  // The two halves' tab strips share one place; the make-up strip waits off screen.
  TabBarHandles dress = tabStrip(mount, "DressUpScroll", dressUpTabs(), h.dressUpScroll, 0);
  // The strip is 1080 wide, so a shift of 1100 leaves it 20 units clear of the dress-up strip's
  // place.
  TabBarHandles makeup = tabStrip(mount, "MakeUpScroll", makeUpTabs(), h.makeUpScroll, 1100);
  auto collect = [&](const TabBarHandles& bar, const std::vector<TabInfo>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i) {
      // Turns strip position into tab index: position 0 of the dress-up strip, Tops, lands in slot
      // 12.
      h.categoryTabs[static_cast<size_t>(tabs[i].index)] = bar.tabs[i];
      h.tabBackgrounds[static_cast<size_t>(tabs[i].index)] = bar.backgrounds[i];
      wireTab(bar.tabs[i].get(), tabs[i]);
      // The tabs of the categories bought once carry a lock until bought.
      if (*tabs[i].lockedOffer) {
        GameObject* lock = box(bar.tabs[i]->gameObject(), "Lock", Place::at(kTopRight, s.size.badge, {-4, 4}));
        auto* img = lock->AddComponent<engine::Image>();
        img->sprite = s.sprite.lock;
        // The lock lies over the tab's corner; without this it could catch the tap meant for the
        // tab.
        img->raycastTarget = false;
        // Each lock needs its own handle, which mount passes on. Another category with an offer
        // would get a picture from the code above but no handle unless a line is added here.
        if (tabs[i].index == 7) h.nosepinLock = lock;
        if (tabs[i].index == 8) h.eyebrowLock = lock;
        if (tabs[i].index == 9) h.blushLock = lock;
      }
    }
  };
  collect(dress, dressUpTabs());
  collect(makeup, makeUpTabs());

  // The item list along the bottom edge; the buy panel is its root's second child.
  const Vec2 listSize{1080, s.size.itemSlot.y + 60};
  GameObject* main = box(mount, "itemScrollViewMain", Place::at(kBottom, listSize, {0, -20}));
  h.itemScrollViewMain = main;
  // Made before anything else under this root, so the list is child 0 and the buy panel can take
  // place 1.
  ScrollListHandles list = scrollList(main, "ItemScrollView", Place::fill(),
                                      ScrollSpec{.horizontal = true,
                                                 .flow = Flow{.spacing = s.gap.normal, .padding = Padding::symmetric(30, 0)}});
  h.bottomScroll = list.scroll;
  h.itemContent = list.content;
  auto* bottomAnimator = list.scroll->gameObject()->AddComponent<engine::Animator>();
  bottomAnimator->controller = "wardrobe/BottomScroll";
  h.bottomAnimator = bottomAnimator;

  // The halves' switches down the left edge; undo and reset down the right edge.
  GameObject* halves = column(mount, "Halves", Place::at(kTopLeft, {s.size.iconButton.x, 2 * s.size.iconButton.y + s.gap.normal},
                                                          {20, 420}),
                              Flow{.spacing = s.gap.normal})
                           ->gameObject();
  // The action is given by registered name alone, unlike the tabs' direct members, so the text
  // must match the registration exactly.
  h.dressUpButton = iconButton(halves, "DressUpButton", Place::sized(s.size.iconButton), "ui/tab_dressup",
                               {"InGameplayUIManager.OnDressUpClick"})
                        .button;
  h.makeUpButton = iconButton(halves, "MakeUpButton", Place::sized(s.size.iconButton), "ui/tab_makeup",
                              {"InGameplayUIManager.OnMakeUpClick"})
                       .button;
  GameObject* edits = column(mount, "Edits", Place::at(kTopRight, {s.size.iconButton.x, 2 * s.size.iconButton.y + s.gap.normal},
                                                        {-40, 420}),
                             Flow{.spacing = s.gap.normal})
                          ->gameObject();
  // Undo gets two actions, Undo1's and then the controller's. The Undo1 and Reset objects these
  // buttons name are created by mount, after build has returned.
  h.undoButton = iconButton(edits, "UndoButton", Place::sized(s.size.iconButton), "ui/icon_undo", {"Undo1.undo"}).button;
  h.undoButton->onClick.add("GameController.UndoCLick", {}, onController(&GameController::UndoCLick));
  h.resetButton =
      iconButton(edits, "ResetButton", Place::sized(s.size.iconButton), "ui/icon_reset", {"Reset.ResetCharacterState"})
          .button;

  GameObject* soon = box(mount, "comingSoon", Place::at(kCenter, {700, 140}, {0, 200}));
  auto* soonBg = soon->AddComponent<engine::Image>();
  soonBg->sprite = s.sprite.buttonPurple;
  auto* soonText = box(soon, "Text", Place::fill())->AddComponent<engine::Text>();
  soonText->text = "Coming soon!";
  soonText->fontSize = s.font.button;
  soonText->bold = true;
  soon->SetActive(false);
  h.comingSoon = soon;

  // The tutorial's blockers, over what they block.
  h.dressupScrollDisabled = blocker(mount, "dressupScrollDisabled", Place::at(kBottom, {1080, s.size.tab.y + 60}, {0, -290}));
  // Placed at 0 rather than at the make-up strip's waiting place of 1100, since it covers the
  // strip once it has slid in.
  h.makeupScrollDisabled = blocker(mount, "makeupScrollDisabled", Place::at(kBottom, {1080, s.size.tab.y + 60}, {0, -290}));
  h.DisableBottomScrollView = blocker(mount, "DisableBottomScrollView", Place::at(kBottom, listSize, {0, -20}));

  // The item button templates, one per category, never shown themselves.
  GameObject* templates = box(mount, "ItemTemplates", Place::fill());
  // Switching off the holder hides every template at once and leaves each template's own active
  // flag alone.
  templates->SetActive(false);
  // The loop index doubles as the Category, so kCategoryTable has to keep the enum's order. The
  // templates are appended in that order too, which lets mount find each one by category.
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const CategoryTraits& info = kCategoryTable[i];
    ItemSlotHandles slot = itemSlot(templates, std::string(info.key) + "Btn", Place::sized(s.size.itemSlot));
    auto* handler = slot.button->gameObject()->AddComponent<ItemHandler>(static_cast<Category>(i));
    // The item sound (and closing another item's buy panel), then the category's tap.
    slot.button->onClick.add("GameController.ItemsSelectionCLick", {}, onController(&GameController::ItemsSelectionCLick));
    // The target is this slot's own handler, not one looked up at the tap, and the operation's
    // name comes from the category's table row.
    slot.button->onClick.add(std::string(info.handlerClass) + "." + std::string(info.wear.wearOperation), {}, handler);
    h.templates.push_back(slot.button->gameObject());
  }
  return h;
}

// Builds the panel into the gameplay screen's mount, adds its components and fills their fields
// from the handles of all the screens involved. The gameplay, preview and buy panels must be built
// before this, and wardrobeMount must be alive, as it is used without a check.
WardrobeLinkHandles WardrobePanelHandles::mount(const GameplayHandles& gameplay, const PreviewHandles& preview,
                                                const BuyPanelHandles& buy) {
  GameObject* mountObject = gameplay.wardrobeMount.get();
  WardrobePanelHandles h = build(mountObject);
  auto* manager = mountObject->AddComponent<InGameplayUIManager>();
  GameObject::Create("Undo1", mountObject)->AddComponent<Undo1>();
  GameObject::Create("Reset", mountObject)->AddComponent<Reset>();
  auto* empty = GameObject::Create("DisableButtonsWithZeroItems", mountObject)->AddComponent<DisableButtonsWithZeroItems>();
  TutorialPointerPanelHandles tutorial = TutorialPointerPanelHandles::build();

  // The function captures this call's locals by reference, so it must run before mount returns and
  // must not be stored. The same holds for the tutorial's binding below.
  kit::bind(manager, "WardrobePanel", h, [&](InGameplayUIManager& m, const WardrobePanelHandles& p) {
    m.bottomScrollRect = p.bottomScroll;
    m.BottomScrollViewAnimator = p.bottomAnimator;
    m.ItemScrollView = p.itemContent;
    m.itemScrollViewMain = p.itemScrollViewMain;
    m.makeUpScroll = p.makeUpScroll;
    m.dressUpScroll = p.dressUpScroll;
    m.comingSoon = p.comingSoon;
    m.AIAvatar = gameplay.aiAvatar;
    m.categoryButtons = p.categoryTabs;
    m.tabBackgrounds = p.tabBackgrounds;
    for (size_t i = 0; i < kCategoryCount && i < p.templates.size(); ++i)
      m.templateOf(static_cast<Category>(i)) = p.templates[i];
    // These are appended, so binding the same manager twice would list each avatar twice.
    for (const char* avatar : {"avatars/izebel", "avatars/snow_white", "avatars/bella", "avatars/sophia", "avatars/jasmine"})
      m.avatarSpriteList.push_back(avatar);

    // The item buy panel is the item list root's second child, where the handlers close it.
    if (GameObject* panel = buy.buyPanel.get()) {
      // The parent is set first because the sibling index counts among the new parent's children.
      // A buy panel that is gone is skipped.
      panel->SetParent(p.itemScrollViewMain.get());
      panel->SetSiblingIndex(1);
    }

    // The tab each of the hider's fields names, by the tab's index.
    using Hider = DisableButtonsWithZeroItems;
    // Pairs a tab index with the field that receives its button. The shared Extras tab, 15, goes
    // in under headaccessory, though it also opens bracelets and scarves.
    static const std::pair<size_t, Hider::Object Hider::*> hidden[] = {
        {12, &Hider::tops},     {13, &Hider::bottom},    {14, &Hider::dress},    {10, &Hider::shoes},
        {11, &Hider::purse},    {0, &Hider::lipstick},   {1, &Hider::eyeshadow}, {2, &Hider::eyelashes},
        {3, &Hider::lens},      {4, &Hider::hair},       {5, &Hider::earrings},  {6, &Hider::necklace},
        {7, &Hider::nosepins},  {8, &Hider::eyebrows},   {15, &Hider::headaccessory},
    };
    // Dereferences the tab directly, so every index listed above must have been filled by build.
    for (const auto& [index, field] : hidden) empty->*field = p.categoryTabs[index]->gameObject();
  });

  TutorialGame* tutorialGame = tutorial.script->GetComponent<TutorialGame>();
  kit::bind(tutorialGame, "TutorialPointerPanel", tutorial, [&](TutorialGame& game, const TutorialPointerPanelHandles& t) {
    game.pauseBtn = gameplay.pauseButton;
    game.previewBtn = gameplay.previewButton;
    game.previewpanelBackBtn = preview.backButton;
    // The wardrobe's own parts come from h; t holds only the tutorial pointer's handles.
    game.makeupBtn = h.makeUpButton;
    game.dressupBtn = h.dressUpButton;
    game.dressupScrollDisabled = h.dressupScrollDisabled;
    game.makeupScrollDisabled = h.makeupScrollDisabled;
    game.DisableBottomScrollView = h.DisableBottomScrollView;
    game.bottomScroll = h.bottomScroll;
    game.tutorialStick = t.hand;
    game.TopCanvas = t.topCanvas;
  });

  // Filled by position, so this order must follow the struct's members; two locks swapped here
  // would still compile.
  return {h.nosepinLock, h.eyebrowLock, h.blushLock, tutorial.hand, tutorial.script, tutorial.topCanvas};
}

}  // namespace velmora
