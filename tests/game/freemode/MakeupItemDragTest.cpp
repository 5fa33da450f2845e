// Make-up items dragged from their list: a drag up onto the face puts the item on, one let go off
// the face or mostly sideways does not (the sideways one moves the list), and the tick follows
// the stored worn item whatever changed it.
#include "freemode/MakeupItemDrag.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "freemode/dropArea.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;
using engine::PointerEvent;

class MakeupItemDragTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Makeup", [this] {
      GameObject* ui = kit::screen("Canvas");
      GameObject* face = GameObject::Create("Face", ui);
      face->transform().setRect({0.5f, 0}, {0, 300}, {400, 400}, {0.5f, 0});
      face->AddComponent<engine::Animator>();
      face->AddComponent<dropArea>();
      kit::ScrollListHandles list = kit::scrollList(ui, "Lips", kit::Place::at({0.5f, 1}, {1000, 220}), {.horizontal = true});
      content = list.content.get();
      for (int i = 0; i < 8; ++i) {
        kit::ItemSlotHandles slot = kit::itemSlot(list.content.get(), "Item" + std::to_string(i), kit::Place::sized({200, 200}));
        auto* d = slot.button->gameObject()->AddComponent<MakeupItemDrag>();
        d->icon = "icons/lipstick/0" + std::to_string(i);
        d->wornKey = MakeupItemDrag::wornKeyOf("listSubCategoryManager.lipstick1");
        d->number = i + 1;
        slot.button->onClick.add("test.wear", {}, [this, i] { worn.push_back(i + 1); });
        items.push_back(d);
      }
    });
    frames(1);
  }
  // A drag from the centre of item i by (dx, dy), let go at its end.
  engine::Vec2 drag(int i, engine::Vec2 to) {
    MakeupItemDrag* d = items[static_cast<size_t>(i)];
    const engine::Rect r = d->transform().worldRect();
    const engine::Vec2 from{r.x + r.w / 2, r.y + r.h / 2};
    d->onInitializePotentialDrag({from, from, {0, 0}, 0});
    const engine::Vec2 mid{from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4};
    d->onBeginDrag({mid, from, mid - from, 0});
    d->onDrag({to, from, to - mid, 0});
    carriedMidway = d->carrying;
    d->onEndDrag({to, from, {0, 0}, 0});
    return from;
  }
  engine::Vec2 faceCentre() const {
    const engine::Rect r = dropArea::instance->transform().worldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  std::vector<MakeupItemDrag*> items;
  GameObject* content = nullptr;
  std::vector<int> worn;
  bool carriedMidway = false;
};

TEST_F(MakeupItemDragTest, DroppedOnTheFaceTheItemGoesOnElsewhereNothingDoes) {
  ASSERT_TRUE(dropArea::instance.get());
  EXPECT_TRUE(MakeupItemDrag::overFace(faceCentre()));
  drag(2, faceCentre());
  EXPECT_TRUE(carriedMidway);
  EXPECT_EQ(worn, std::vector<int>{3});
  EXPECT_FALSE(items[2]->carrying);
  // Up, but let go beside the face.
  const engine::Rect face = dropArea::instance->transform().worldRect();
  drag(1, {face.x - 60, face.y + face.h / 2});
  EXPECT_EQ(worn, std::vector<int>{3});
  // Mostly sideways: the list takes it and nothing goes on.
  const float before = content->transform().anchoredPosition.x;
  const engine::Rect r = items[4]->transform().worldRect();
  drag(4, {r.x - 400, r.y + r.h / 2 - 40});
  EXPECT_FALSE(carriedMidway);
  EXPECT_EQ(worn, std::vector<int>{3});
  EXPECT_NE(content->transform().anchoredPosition.x, before);
}

TEST_F(MakeupItemDragTest, TheTickFollowsTheStoredWornItem) {
  auto ticked = [&] {
    std::vector<int> on;
    for (MakeupItemDrag* d : items)
      if (kit::itemSlotHandles(d->gameObject()).tick->activeSelf()) on.push_back(d->number);
    return on;
  };
  EXPECT_TRUE(ticked().empty());
  settings.SetInt("lipstick", 5);
  frames(1);
  EXPECT_EQ(ticked(), std::vector<int>{5});
  // Undo or reset writes 0: no tick is left behind.
  settings.SetInt("lipstick", 0);
  frames(1);
  EXPECT_TRUE(ticked().empty());
  struct Case { const char* operation; const char* key; };
  for (Case c : {Case{"listSubCategoryManager.eyeLiners1", "eyeLiners"}, Case{"listSubCategoryManager.nosepins1", "nosepin"},
                 Case{"foundation1", "foundation"}, Case{"listSubCategoryManager.bags1", ""}})
    EXPECT_EQ(MakeupItemDrag::wornKeyOf(c.operation), c.key) << c.operation;
}

}  // namespace
}  // namespace velmora::freemode
