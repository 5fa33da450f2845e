// Rows, columns and grids: alignment along and across the flow, stretching children, fitting.
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::LayoutGroup;
using engine::Rect;
using Align = LayoutGroup::Align;

// Lays out two children of different size and compares their rectangles with values worked out by
// hand. The sizes differ so that alignment across the flow gives each child its own offset.
class LayoutGroupTest : public uitest::UiFixture {
 protected:
  // A 500 x 200 group at the screen's top-left, padding 10, spacing 10, with two 100 x 50
  // children (the second one 60 x 40).
  LayoutGroup* build(LayoutGroup::Kind kind) {
    // Each call loads the scene again and replaces a and b, so pointers from an earlier build must
    // not be used afterwards.
    LayoutGroup* group = nullptr;
    load([&] {
      GameObject* canvas = uitest::makeCanvas();
      GameObject* g = uitest::makeRect(canvas, "Group", {0, 0, 500, 200});
      group = g->AddComponent<LayoutGroup>();
      group->kind = kind;
      // Keeps the group at 500 x 200, which leaves spare room for the alignment to distribute. The
      // column test turns fitting back on.
      group->fitContent = false;
      group->spacing = 10;
      group->paddingLeft = group->paddingTop = group->paddingRight = group->paddingBottom = 10;
      a = uitest::makeRect(g, "A", {0, 0, 100, 50});
      b = uitest::makeRect(g, "B", {0, 0, 60, 40});
    });
    return group;
  }
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

TEST_F(LayoutGroupTest, RowAlignsAlongAndAcrossAndExpands) {
  struct Case {
    Align main, cross;
    bool expand;
    Rect wantA, wantB;
  };
  // Inner area: x 10..490 (480 wide), y 10..190 (180 high); the run is 100 + 10 + 60 = 170 wide.
  const Case cases[] = {
      {Align::Start, Align::Start, false, {10, 10, 100, 50}, {120, 10, 60, 40}},
      {Align::Center, Align::Center, false, {165, 75, 100, 50}, {275, 80, 60, 40}},
      {Align::End, Align::End, false, {320, 140, 100, 50}, {430, 150, 60, 40}},
      {Align::Start, Align::Keep, true, {10, 10, 100, 180}, {120, 10, 60, 180}},
  };
  // For the centred case A starts at 10 + (480 - 170) / 2 = 165 and B follows 110 later at 275.
  // Across the row A sits at 10 + (180 - 50) / 2 = 75 and B at 80. At the end the run starts at
  // 490 - 170 = 320. Expanding with Keep stretches both heights to 180 and leaves the widths
  // alone.
  for (const Case& c : cases) {
    LayoutGroup* g = build(LayoutGroup::Kind::Horizontal);
    g->mainAlign = c.main;
    g->crossAlign = c.cross;
    g->expandChildren = c.expand;
    // Applies the new settings at once, so the rectangles can be read without running a frame.
    g->layoutNow();
    Rect ra = a->transform().worldRect(), rb = b->transform().worldRect();
    SCOPED_TRACE(static_cast<int>(c.main) * 10 + static_cast<int>(c.cross));
    EXPECT_FLOAT_EQ(ra.x, c.wantA.x);
    EXPECT_FLOAT_EQ(ra.y, c.wantA.y);
    EXPECT_FLOAT_EQ(ra.h, c.wantA.h);
    EXPECT_FLOAT_EQ(rb.x, c.wantB.x);
    EXPECT_FLOAT_EQ(rb.y, c.wantB.y);
    EXPECT_FLOAT_EQ(rb.w, c.wantB.w);
    EXPECT_FLOAT_EQ(rb.h, c.wantB.h);
  }
}

TEST_F(LayoutGroupTest, FittingColumnGrowsToItsChildrenAndSkipsInactiveOnes) {
  LayoutGroup* g = build(LayoutGroup::Kind::Vertical);
  g->fitContent = true;
  g->crossAlign = Align::Center;
  // An inactive child takes neither its height nor the spacing before it: the column is 70 high
  // without B and 120 with it.
  b->SetActive(false);
  g->layoutNow();
  EXPECT_FLOAT_EQ(g->gameObject()->transform().sizeDelta.y, 10 + 50 + 10);
  b->SetActive(true);
  g->layoutNow();
  EXPECT_FLOAT_EQ(g->gameObject()->transform().sizeDelta.y, 10 + 50 + 10 + 40 + 10);
  Rect rb = b->transform().worldRect();
  EXPECT_FLOAT_EQ(rb.y, g->gameObject()->transform().worldRect().y + 70);
  EXPECT_FLOAT_EQ(rb.x, 10 + (480 - 60) / 2.0f);
}

TEST_F(LayoutGroupTest, GridCentresItsBlockOfCells) {
  LayoutGroup* g = build(LayoutGroup::Kind::Grid);
  // Only the two occupied cells are centred. Centring all three columns, 260 wide, would put A at
  // 120 instead of 165.
  g->columns = 3;
  g->cellSize = {80, 80};
  g->mainAlign = Align::Center;
  g->layoutNow();
  // Two cells in a row: 80 + 10 + 80 = 170 wide, centred in 480 from x 10.
  EXPECT_FLOAT_EQ(a->transform().worldRect().x, 10 + (480 - 170) / 2.0f);
  EXPECT_FLOAT_EQ(b->transform().worldRect().x, 10 + (480 - 170) / 2.0f + 90);
  // The cell size replaces the child's own width of 60.
  EXPECT_FLOAT_EQ(b->transform().worldRect().w, 80);
}

}  // namespace
