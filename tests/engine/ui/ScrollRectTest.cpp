/*
 * Scrolls a list of buttons by dragging and by setting its normalized position, and checks how
 * scrolling and clicking share the same pointer events. The layout group sizes the content from
 * its items, and the scroll range follows from that size and the viewport. Tests read the
 * content's horizontal offset, which is 0 at the start and negative once scrolled, and one click
 * counter per item. Running extra frames lets inertia or the spring play out before the final
 * position is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using uitest::makeButton;
using uitest::makeCanvas;
using uitest::makeRect;

namespace {

/// A horizontal list: a 500 x 300 viewport at (100, 400) holding twelve 200-wide item buttons.
class ScrollRectTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    clicks.assign(12, 0);
    load([this] {
      auto* canvas = makeCanvas();
      auto* view = makeRect(canvas, "List", {100, 400, 500, 300});
      view->AddComponent<Image>();
      scroll = view->AddComponent<ScrollRect>();
      scroll->vertical = false;
      content = GameObject::Create("Content", view);
      // Anchor and pivot sit at the left edge, so an offset of 0 lines the content's start up with
      // the viewport's. The width of 0 set below is filled in by the layout.
      content->transform().anchorMin = content->transform().anchorMax = {0, 0.5f};
      content->transform().pivot = {0, 0.5f};
      content->transform().sizeDelta = {0, 300};
      auto* layout = content->AddComponent<LayoutGroup>();
      layout->kind = LayoutGroup::Kind::Horizontal;
      for (int i = 0; i < 12; ++i) {
        Button* b = makeButton(content, "Item" + std::to_string(i), {0, 0, 200, 300}, &clicks[static_cast<size_t>(i)]);
        // Stretches the item between the content's top and bottom. With a size delta of 0 its
        // height equals the content's 300.
        b->gameObject()->transform().anchorMin.y = 0;
        b->gameObject()->transform().anchorMax.y = 1;
        b->gameObject()->transform().sizeDelta.y = 0;
      }
      scroll->content = content;
    });
  }
  float x() const { return content->transform().anchoredPosition.x; }
  /// Drags from a point by dx in steps, one frame per step.
  void dragBy(Vec2 from, float dx, int steps) {
    down(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
      // With dx -300 and 10 steps the pointer moves 30 to the left in each frame, which gives the
      // drag a steady speed.
      move({from.x + dx * i / steps, from.y});
      frame();
    }
    up({from.x + dx, from.y});
    frame();
  }

  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  std::vector<int> clicks;
};

TEST_F(ScrollRectTest, LayoutFitsTheContentToItsItems) {
  // Twelve items of 200 without gaps make 2400. At offset 0, item 0 covers screen x 100 to 300 and
  // item 1 covers 300 to 500.
  EXPECT_FLOAT_EQ(content->transform().sizeDelta.x, 2400);
  EXPECT_EQ(Input::get().raycast({150, 550}), content->child(0)->GetComponent<Image>());
  EXPECT_EQ(Input::get().raycast({350, 550}), content->child(1)->GetComponent<Image>());
}

TEST_F(ScrollRectTest, DragThatStartsOnAnItemScrollsCancelsItsClickAndCoastsWithInertia) {
  dragBy({150, 550}, -300, 10);
  EXPECT_EQ(clicks[0], 0);
  float atRelease = x();
  EXPECT_LT(atRelease, -250);
  EXPECT_LT(scroll->velocity.x, -100);
  frame(10);
  EXPECT_LT(x(), atRelease - 20) << "the list keeps moving after the release";
  frame(300);
  // The speed must reach exactly 0 and not just become small, so that the offset compares equal
  // five frames later.
  EXPECT_EQ(scroll->velocity.x, 0);
  float settled = x();
  frame(5);
  EXPECT_EQ(x(), settled);
  for (int c : clicks) EXPECT_EQ(c, 0);
}

TEST_F(ScrollRectTest, SmallWobbleBelowTheThresholdStillClicks) {
  down({150, 550});
  // Moves 8 across and 3 down, too little to become a drag, so the release still counts as a click
  // and the content does not shift.
  move({158, 553});
  up({158, 553});
  frame();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(x(), 0);
}

TEST_F(ScrollRectTest, DragPastTheStartStretchesAndSpringsBack) {
  down({150, 550});
  frame();
  move({450, 550});
  frame();
  EXPECT_GT(x(), 0);
  EXPECT_LT(x(), 300) << "beyond the end the content follows the pointer less than one to one";
  up({450, 550});
  // Two seconds' worth of frames at 60 per second for the spring to pull the content back to its
  // start.
  frame(120);
  EXPECT_NEAR(x(), 0, 0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentBetweenItsEnds) {
  scroll->setHorizontalNormalizedPosition(1);
  // The range is the content width minus the viewport width, 2400 - 500 = 1900, so position 1 is
  // offset -1900 and 0.5 is -950.
  EXPECT_NEAR(x(), -1900, 0.01f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
  scroll->setHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(x(), -950, 0.01f);
  frame(30);
  EXPECT_NEAR(x(), -950, 0.01f) << "a position inside the ends stays put";
}

TEST_F(ScrollRectTest, ItemsOutsideTheViewportAreNotHit) {
  // Item 3 spans 700..900 on screen, right of the viewport that ends at 600.
  tap({800, 550});
  EXPECT_EQ(clicks[3], 0);
  // The item's rectangle does cover this point, but hits are limited to the viewport, so nothing
  // is found.
  EXPECT_EQ(Input::get().raycast({800, 550}), nullptr);
  scroll->setHorizontalNormalizedPosition(1);
  frame();
  // Scrolled to the end, item 10 (content 2000..2200) shows at screen 200..400.
  tap({300, 550});
  EXPECT_EQ(clicks[10], 1);
}

TEST_F(ScrollRectTest, DisabledScrollingLeavesTheListStillAndItemsClickable) {
  // Vertical scrolling is already off from SetUp, so this leaves no direction to scroll in.
  scroll->horizontal = false;
  dragBy({150, 550}, -300, 10);
  EXPECT_EQ(x(), 0);
  tap({150, 550});
  // The drag itself adds no click because it is released at x -150, outside the item. The single
  // count comes from the tap.
  EXPECT_EQ(clicks[0], 1);
}

}  // namespace
