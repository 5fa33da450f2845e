/*
 * Builds the canvas of the guided level and returns handles to its parts. Button clicks reach
 * TutorialLevelController through its class-wide instance, looked up at the tap, so the panel can
 * be built before a controller exists. Tabs run a fixed series of steps, and item templates run
 * the category's wear operation. The windows, the objective and the hands start hidden, and the
 * controller shows them as the level moves on. Nothing here fills the controller's fields, so the
 * returned handles have to be assigned to it.
 */
#include "wardrobe/TutorialLevelPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"
#include "wardrobe/ItemHandler.h"
#include "wardrobe/TutorialLevelController.h"

namespace velmora {

using namespace kit;
using engine::GameObject;

namespace {

using Controller = TutorialLevelController;

// A step of the guided level's controller: its registered name and the member it runs.
struct Step {
  const char* name;
  // Only operations without arguments fit this pointer, which is why addSteps registers the
  // indexed tab mark separately.
  void (Controller::*run)();
};

// Adds a step to a button's clicks, run on whichever controller the level has when tapped.
void addStep(engine::Button* button, const Step& step) {
  // The member pointer is copied into the callback because the Step may be a temporary that is
  // gone by the time of the tap. Without a controller the tap does nothing.
  button->onClick.add(std::string("TutorialLevelController.") + step.name, {}, [run = step.run] {
    if (Controller* c = Controller::instance.get()) (c->*run)();
  });
}

GameObject* hand(GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset) {
  GameObject* g = box(parent, name, Place::at(anchor, {170, 170}, offset));
  auto* img = g->AddComponent<engine::Image>();
  img->sprite = "fx/hand";
  img->preserveAspect = true;
  // The hand lies over the button it points at, so it must not catch the tap meant for that
  // button.
  img->raycastTarget = false;
  g->SetActive(false);
  return g;
}

// An item button template whose tap runs the category handler's wear operation, then the
// tutorial's step.
GameObject* itemTemplate(GameObject* parent, const std::string& name, Category c, const Step* step = nullptr) {
  ItemSlotHandles slot = itemSlot(parent, name, Place::sized(style().size.itemSlot));
  // The handler sits on the very object that is returned, because the controller's makeButtons
  // looks for it on the copy with GetComponent and gives it the record there.
  auto* handler = slot.button->gameObject()->AddComponent<ItemHandler>(c);
  const CategoryTraits& info = categoryInfo(c);
  slot.button->onClick.add(std::string(info.handlerClass) + "." + std::string(info.wear.wearOperation), {}, handler);
  if (step) addStep(slot.button.get(), *step);
  return slot.button->gameObject();
}

// The tab mark comes first, so a step that then locks another tab keeps it locked.
void addSteps(engine::Button* tab, std::initializer_list<Step> steps, int index) {
  // The index is a position in the controller's categoryButtons. The calls below use 0 for
  // dresses, 1 for shoes and 2 for lipsticks, so that list has to keep the same order.
  tab->onClick.add("TutorialLevelController.DisableCurrentlySelectedButton", {engine::Value(index)}, [index] {
    if (Controller* c = Controller::instance.get()) c->DisableCurrentlySelectedButton(index);
  });
  for (const Step& step : steps) addStep(tab, step);
}

constexpr Step kCreateStateButtons{"CreateStateButtons", &Controller::CreateStateButtons};

}  // namespace

TutorialLevelPanelHandles TutorialLevelPanelHandles::build() {
  const Style& s = style();
  TutorialLevelPanelHandles h;
  GameObject* root = GameObject::Create("TutorialCanvas");
  root->transform().stretch();
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;
  h.root = root;

  GameObject* objective = box(root, "ObjectivePanel", Place::at(kTop, {1000, 150}, {0, 40}));
  objective->AddComponent<engine::Image>()->sprite = s.sprite.buttonPurple;
  auto* text = box(objective, "ObjectiveText", Place::fill(Padding::symmetric(40, 10)))->AddComponent<engine::Text>();
  text->fontSize = s.font.body;
  text->bold = true;
  text->color = s.color.label;
  // SelectDress shows this panel and the dress window when the controller starts.
  objective->SetActive(false);
  h.ObjectivePanel = objective;
  h.ObjectiveText = text;

  const engine::Vec2 strip{1080, s.size.tab.y + 60};
  GameObject* dressUp = box(root, "DressUpWindow", Place::at(kBottom, strip, {0, -290}));
  TabBarHandles dressTabs = tabBar(dressUp, "Tabs", Place::fill(), {{"DressTab", "ui/tab_dress", "Dresses"},
                                                                  {"ShoesTab", "ui/tab_shoes", "Shoes"}}, -1);
  h.dressTab = dressTabs.tabs[0];
  h.shoesTab = dressTabs.tabs[1];
  // The order matters: the Create step sets playerstate and fills the list, and CreateStateButtons
  // then reads both. Swapped, the tap would show the category of the previous tab. The hint comes
  // last, so its locks hold. The shoe and lipstick tabs follow the same pattern.
  addSteps(h.dressTab.get(),
           {{"CreateDressButtons", &Controller::CreateDressButtons}, kCreateStateButtons,
            {"OnSelectDress", &Controller::OnSelectDress}},
           0);
  addSteps(h.shoesTab.get(),
           {{"CreateShoesButtons", &Controller::CreateShoesButtons}, kCreateStateButtons,
            {"OnSelectShoes", &Controller::OnSelectShoes}},
           1);
  // Placed on the root and not in the dress window, so it stays on screen when OnSelectMakeup
  // hides that window.
  h.makeupButton = iconButton(root, "MakeupButton", Place::at(kTopLeft, s.size.iconButton, {20, 420}), "ui/tab_makeup").button;
  addStep(h.makeupButton.get(), {"OnSelectMakeup", &Controller::OnSelectMakeup});
  dressUp->SetActive(false);
  h.DressUpWindow = dressUp;
  // The way back to the menu, where the match keeps its pause button.
  addStep(iconButton(root, "HomeButton", Place::at(kTopLeft, s.size.iconButton, {20, 240}), "ui/icon_home").button.get(),
          {"Home", &Controller::Home});

  GameObject* makeUp = box(root, "MakeUpWindow", Place::at(kBottom, strip, {0, -290}));
  TabBarHandles makeupTabs = tabBar(makeUp, "Tabs", Place::fill(), {{"LipstickTab", "ui/tab_lipstick", "Lips"}}, -1);
  h.lipstickTab = makeupTabs.tabs[0];
  addSteps(h.lipstickTab.get(),
           {{"CreateLipstickButtons", &Controller::CreateLipstickButtons}, kCreateStateButtons,
            {"OnClickLipStick", &Controller::OnClickLipStick}},
           2);
  makeUp->SetActive(false);
  h.MakeUpWindow = makeUp;

  ScrollListHandles list =
      scrollList(root, "ItemList", Place::at(kBottom, {1080, s.size.itemSlot.y + 60}, {0, -20}),
                 ScrollSpec{.horizontal = true, .flow = Flow{.spacing = s.gap.normal, .padding = Padding::symmetric(30, 0)}});
  // Item copies are parented to the scrolling content, not to the outer list object.
  h.scrollView = list.content;

  GameObject* templates = box(root, "ItemTemplates", Place::fill());
  // The inactive parent keeps the templates out of sight. Copies are made under the list content
  // instead, so they can show.
  templates->SetActive(false);
  constexpr Step kShowShoesHand{"ShowShoesHand", &Controller::ShowShoesHand};
  constexpr Step kLipstickWorn{"OnLipstickWorn", &Controller::OnLipstickWorn};
  h.dressBtn = itemTemplate(templates, "dressBtn", Category::Dress, &kShowShoesHand);
  h.shoesBtn = itemTemplate(templates, "shoesBtn", Category::Shoes);
  h.lipstickBtn = itemTemplate(templates, "lipstickBtn", Category::Lipstick, &kLipstickWorn);

  // The hands over what they point at: the tabs, the make-up button and the first item.
  const float tabsY = -290 - strip.y * 0.5f;
  // The tab hands share one height derived from the strip. With a tab height of 140, strip.y is
  // 200, tabsY is -390 and the hands get a vertical offset of -330. Only the horizontal offset
  // tells the tabs apart.
  h.ClickDressHand = hand(root, "ClickDressHand", kBottom, {-60, tabsY + 60});
  h.ClickShoesHand = hand(root, "ClickShoesHand", kBottom, {120, tabsY + 60});
  h.ClickLipstickHand = hand(root, "ClickLipstickHand", kBottom, {30, tabsY + 60});
  h.ClickOnMakeupHand = hand(root, "ClickOnMakeupHand", kTopLeft, {130, 520});
  // The three equip hands can share one spot because the list shows one category at a time and
  // pointWith shows a single hand.
  h.EquipDressHand = hand(root, "EquipDressHand", kBottomLeft, {150, -40});
  h.EquipShoesHand = hand(root, "EquipShoesHand", kBottomLeft, {150, -40});
  h.EquipLipstickHand = hand(root, "EquipLipstickHand", kBottomLeft, {150, -40});
  h.HomeHand = hand(root, "HomeHand", kTopLeft, {130, 280});
  return h;
}

}  // namespace velmora
