// The panel kit: item slot copies and states, the checked bind and typed clicks, panels, tab bars,
// scroll lists and progress bars.
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "menus/RateUsController.h"
#include "scenes/kit/Kit.h"

namespace {

using engine::GameObject;
using namespace velmora;

class KitTest : public uitest::UiFixture {
 protected:
  void TearDown() override {
    // The list of faults is static and outlives a test. Emptying it here keeps the faults one test
    // provokes from failing the next one that expects none.
    kit::BindFaults::clear();
    UiFixture::TearDown();
  }
};

TEST_F(KitTest, ItemSlotCopiesFindTheirOwnPartsAndShowEachState) {
  kit::ItemSlotHandles tmpl;
  GameObject* list = nullptr;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    list = kit::row(ui, "List", kit::Place::at(kit::kTop, {1080, 220}))->gameObject();
    tmpl = kit::itemSlot(list, "Template", kit::Place::sized({}));
  });
  GameObject* copy = world.Instantiate(tmpl.button->gameObject(), list);
  // tmpl still points at the template's parts, so the copy's parts have to be looked up again from
  // its root. The parent checks below would fail if the lookup had returned the template's icon or
  // price.
  kit::ItemSlotHandles h = kit::itemSlotHandles(copy);
  EXPECT_TRUE(kit::checkHandles("Copy", h));
  EXPECT_EQ(h.icon->gameObject()->parent(), copy);
  EXPECT_EQ(h.price->gameObject()->parent()->parent(), copy);
  EXPECT_GE(copy->transform().sizeDelta.y, 150.0f);

  struct Case {
    kit::ItemSlotState state;
    bool lock, price, adverts, tick;
    const char* priceText;
    const char* advertText;
    const char* background;
  };
  // A state lists the icon, locked, price, adverts needed, adverts watched and selected. In the
  // third case 3 needed and 1 watched give the text 1/3.
  const Case cases[] = {
      {{"icons/dress/00", false, 0, 0, 0, false}, false, false, false, false, "0", "0/0", "ui/item_slot"},
      {{"icons/dress/01", true, 250, 0, 0, false}, true, true, false, false, "250", "0/0", "ui/item_slot"},
      // An item that unlocks by adverts shows the advert count, never its price.
      {{"icons/dress/02", true, 250, 3, 1, false}, true, false, true, false, "250", "1/3", "ui/item_slot"},
      {{"icons/dress/03", false, 250, 3, 3, true}, false, false, false, true, "250", "3/3", "ui/item_slot_selected"},
  };
  // The cases all go through the same copy, so showItemSlot must also switch off what the case
  // before left on: the price tag lit by the second case has to be dark again in the third.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state.icon);
    kit::showItemSlot(h, c.state);
    EXPECT_EQ(h.icon->sprite, c.state.icon);
    EXPECT_EQ(h.lock->activeSelf(), c.lock);
    EXPECT_EQ(h.priceTag->activeSelf(), c.price);
    EXPECT_EQ(h.advertTag->activeSelf(), c.adverts);
    EXPECT_EQ(h.tick->activeSelf(), c.tick);
    // The texts are written even when their tags are hidden: the third case still holds 250 behind
    // a hidden price tag.
    EXPECT_EQ(h.price->text, c.priceText);
    EXPECT_EQ(h.adverts->text, c.advertText);
    EXPECT_EQ(h.background->sprite, c.background);
  }
  // The template is untouched by what its copy shows.
  EXPECT_EQ(tmpl.icon->sprite, "");
  EXPECT_FALSE(tmpl.tick->activeSelf());
}

/// A controller that records what it was handed.
struct Recorder {
  kit::CounterHandles got;
  int binds = 0;
  void bind(const kit::CounterHandles& h) {
    got = h;
    ++binds;
  }
};

TEST_F(KitTest, CheckedBindNamesPanelAndEveryMissingHandleAndStillBinds) {
  kit::CounterHandles counter;
  kit::TabBarHandles tabs;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    counter = kit::coinCounter(ui, "Coins", kit::Place::at(kit::kTop, {}));
    tabs = kit::tabBar(ui, "Tabs", kit::Place::at(kit::kBottom, {1080, 200}),
                       {{"Dress", "ui/tab_dress"}, {"Top", "ui/tab_top"}});
  });
  Recorder ok;
  EXPECT_TRUE(kit::bind(&ok, "Coins", counter));
  EXPECT_TRUE(kit::BindFaults::all().empty());
  EXPECT_TRUE(kit::checkHandles("Tabs", tabs));

  // A handle never set, one whose object was destroyed, and a list with a dead entry.
  kit::CounterHandles broken = counter;
  broken.icon = nullptr;
  // broken was copied before this call, so its amount was alive when it was set. The check must
  // notice a handle whose object has died since, not just a null one.
  world.Destroy(counter.amount->gameObject());
  // One destroyed tab object takes its button, background and icon with it, which is why this
  // single loss is reported under three names below.
  world.Destroy(tabs.tabs[1]->gameObject());
  Recorder r;
  EXPECT_FALSE(kit::bind(&r, "Coins", broken));
  EXPECT_FALSE(kit::checkHandles("Tabs", tabs));
  EXPECT_EQ(r.binds, 1);
  EXPECT_EQ(r.got.root.get(), counter.root.get());
  std::vector<std::string> messages;
  for (auto& f : kit::BindFaults::all()) messages.push_back(f.panel + "." + f.handle);
  EXPECT_EQ(messages, (std::vector<std::string>{"Coins.icon", "Coins.amount", "Tabs.tabs", "Tabs.backgrounds",
                                                "Tabs.icons"}));
  EXPECT_EQ(logged("panel 'Coins': handle 'icon' is missing"), 1u);
}

TEST_F(KitTest, TypedClicksKeepTheirRegisteredNameAreCheckedOnceAndStopWithTheirController) {
  kit::ButtonHandles good, typo;
  velmora::RateUsController* controller = nullptr;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    good = kit::labelButton(ui, "Good", kit::Place::at(kit::kTop, {400, 140}), "Good");
    typo = kit::labelButton(ui, "Typo", kit::Place::at(kit::kBottom, {400, 140}), "Typo");
    controller = GameObject::Create("Rate", ui)->AddComponent<velmora::RateUsController>();
  });
  int calls = 0;
  auto count = [&calls](velmora::RateUsController&) { ++calls; };
  // The name is checked against the controller's registered operations, while the work is done by
  // the function passed in. That split is why a misspelt name can be reported and still leave a
  // working button.
  EXPECT_TRUE(kit::onClick("Rate", good.button.get(), "RateUsController.hide", controller, count));
  EXPECT_TRUE(good.button->onClick.contains("RateUsController.hide"));
  EXPECT_TRUE(kit::BindFaults::all().empty());

  // A misspelt operation, one given arguments it does not take, and a missing button are named
  // at bind time; the misspelt one is still bound, so the button works.
  EXPECT_FALSE(kit::onClick("Rate", typo.button.get(), "RateUsController.hidee", controller, count));
  EXPECT_FALSE(kit::onClick("Rate", typo.button.get(), "RateUsController.hide", controller, count, {engine::Value(1)}));
  EXPECT_FALSE(kit::onClick("Rate", nullptr, "RateUsController.hide", controller, count));
  std::vector<std::string> problems;
  for (auto& f : kit::BindFaults::all()) problems.push_back(f.message());
  // The lines below index the list, so a wrong count has to end the test here.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("panel 'Rate': action 'RateUsController.hidee': RateUsController has no operation hidee"),
            std::string::npos);
  EXPECT_NE(problems[1].find("takes 0 argument(s), got 1"), std::string::npos);
  EXPECT_NE(problems[2].find("button for 'RateUsController.hide' is missing"), std::string::npos);

  engine::Rect r = good.button->gameObject()->transform().worldRect();
  tap({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_EQ(calls, 1);
  // The controller and the button are siblings under the canvas, so the button survives. The
  // second tap lands on a live button whose target is gone, and the count must stay at 1.
  world.Destroy(controller->gameObject());
  frame();
  tap({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, ProgressBarShowsItsRangeAndTakesNoPresses) {
  engine::Slider* bar = nullptr;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    bar = kit::progressBar(ui, "Bar", kit::Place::at(kit::kCenter, {760, 64}), {.max = 30, .value = 10});
  });
  EXPECT_FLOAT_EQ(bar->maxValue, 30);
  EXPECT_FLOAT_EQ(bar->value, 10);
  engine::Rect r = bar->gameObject()->transform().worldRect();
  // At nine tenths of a range up to 30, a bar that took presses would jump to about 27.
  tap({r.x + r.w * 0.9f, r.y + r.h / 2});
  EXPECT_FLOAT_EQ(bar->value, 10);
  EXPECT_EQ(bar->handleRect.get(), nullptr);
}

TEST_F(KitTest, SliderKnobSitsUnderTheFingerAndStaysOnTheTrackAtBothEnds) {
  kit::SliderRowHandles row;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    row = kit::sliderRow(ui, "Volume", kit::Place::at(kit::kCenter, {}), {.icon = "ui/icon_music", .value = 0.5f});
  });
  frame();
  engine::Rect track = row.slider->gameObject()->transform().worldRect();
  auto knob = [&] { return row.slider->handleRect->transform().worldRect(); };
  // Pressed at a quarter and at three quarters of the track, the knob's centre is where the finger is.
  for (float share : {0.25f, 0.75f}) {
    const float x = track.x + track.w * share;
    tap({x, track.y + track.h / 2});
    frame();
    EXPECT_NEAR(knob().x + knob().w / 2, x, 2.0f) << share;
  }
  // A knob centred on the very end of the track would stick out by half its width. At 0 and 1 both
  // its edges must stay on the track, give or take half a unit.
  for (float value : {0.0f, 1.0f}) {
    row.slider->setValue(value);
    frame();
    EXPECT_GE(knob().x, track.x - 0.5f) << value;
    EXPECT_LE(knob().x + knob().w, track.x + track.w + 0.5f) << value;
  }
}

TEST_F(KitTest, PanelClosesThroughItsButtonAndTabsShowTheSelectedOne) {
  kit::PanelHandles p;
  kit::TabBarHandles tabs;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    p = kit::panel(ui, "Shop", {.title = "Shop"});
    tabs = kit::tabBar(p.body, "Tabs", kit::Place::at(kit::kTop, {800, 180}),
                       {{"A", "ui/tab_dress"}, {"B", "ui/tab_top"}, {"C", "ui/tab_shoes"}}, 1);
  });
  EXPECT_TRUE(kit::checkHandles("Shop", p));
  EXPECT_EQ(p.title->text, "Shop");
  EXPECT_EQ(tabs.backgrounds[1]->sprite, kit::style().sprite.tabSelected);
  // Selecting a tab has two effects to check: the old one gets the plain background back and the
  // new one gets the selected one.
  kit::selectTab(tabs, 2);
  EXPECT_EQ(tabs.backgrounds[1]->sprite, kit::style().sprite.tab);
  EXPECT_EQ(tabs.backgrounds[2]->sprite, kit::style().sprite.tabSelected);

  GameObject* root = p.root.get();
  // The listener added here is what hides the panel, so an inactive root shows that the tap
  // reached the close button.
  p.close->onClick.add("Test.close", {}, std::function<void()>([root] { root->SetActive(false); }));
  engine::Rect r = p.close->gameObject()->transform().worldRect();
  tap({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_FALSE(p.root->activeSelf());
}

TEST_F(KitTest, ScrollListDragsItsContentAndKeepsItInsideWhenReleased) {
  kit::ScrollListHandles list;
  load([&] {
    GameObject* ui = kit::screen("Canvas");
    list = kit::scrollList(ui, "List", kit::Place::at(kit::kTopLeft, {600, 400}),
                           {.flow = {.spacing = 10}, .columns = 3, .cell = {180, 180}});
    for (int i = 0; i < 12; ++i) kit::itemSlot(list.content, "Item" + std::to_string(i), kit::Place::sized({}));
  });
  frame();
  // Four rows of 180 with 10 between: 750 high, inside a 400-high view.
  EXPECT_FLOAT_EQ(list.content->transform().sizeDelta.y, 750);
  float start = list.content->transform().anchoredPosition.y;
  down({300, 300});
  frame();
  // The finger goes from 300 to 100 in ten steps of 20 with a frame after each, so the list sees a
  // drag and not one jump. Of those 200 units the content must follow by more than 150.
  for (int i = 1; i <= 10; ++i) {
    move({300, 300 - 20.0f * i});
    frame();
  }
  EXPECT_LT(list.content->transform().anchoredPosition.y, start - 150);
  up({300, 100});
  // The long run of frames gives the fling and any pull back to the edge time to end before the
  // position is read.
  frame(240);
  // Released mid-list it stays where the fling took it, within the content's range.
  float y = list.content->transform().anchoredPosition.y;
  EXPECT_LE(y, start + 0.5f);
  // The content is 750 high in a view of 400, so it can travel 750 - 400 = 350 at most; the half
  // unit allows for rounding.
  EXPECT_GE(y, start - 350 - 0.5f);
}

}  // namespace
