#include <gtest/gtest.h>

#include "engine/support/WaitFor.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuFixture.h"
#include "looks/Lookbook.h"
#include "looks/LookbookMemoryStore.h"

using velmora::Lookbook;
using velmora::LookbookMemoryStore;
using velmora::LookItem;
using velmora::LookRecord;

namespace {

LookRecord look(int n, std::vector<LookItem> items = {{"top", 0}, {"bottom", 1}}) {
  LookRecord l;
  l.levelIndex = 0;
  l.levelName = "Beach";
  l.date = "2026-12-23 10:" + std::string(n < 10 ? "0" : "") + std::to_string(n);
  l.playerName = "Mira";
  l.items = std::move(items);
  l.playerScore = 50 + n;
  l.opponentScore = 47;
  l.won = true;
  return l;
}

class LookbookTest : public MenuFixture {
 protected:
  LookbookTest() { velmora::setLookbook(&store); }
  ~LookbookTest() override { velmora::setLookbook(nullptr); }

  Lookbook& book() { return *Lookbook::instance.get(); }
  static bool active(const engine::Weak<engine::GameObject>& g) { return g.get() && g->activeInHierarchy(); }
  static std::string text(const engine::Weak<engine::Text>& t) { return t.get() ? t->text : "<none>"; }

  LookbookMemoryStore store;
};

}  // namespace

TEST_F(LookbookTest, AnEmptyBookSaysSoInsteadOfAnEmptyGrid) {
  openMenu();
  ASSERT_NE(Lookbook::instance.get(), nullptr);
  const int clicks = plays("ForwardButtonClick");
  book().open();
  EXPECT_EQ(plays("ForwardButtonClick"), clicks + 1);
  EXPECT_TRUE(active(book().containerGO));
  EXPECT_EQ(book().thumbnails(), 0);
  EXPECT_TRUE(active(book().grid().empty));
  EXPECT_FALSE(book().grid().grid.scroll->gameObject()->activeInHierarchy());

  frames(10);  // a pool plays again only after its minimum interval
  const int back = plays("BackwardButtonCLick");
  book().close();
  EXPECT_EQ(plays("BackwardButtonCLick"), back + 1);
  EXPECT_FALSE(active(book().containerGO));

  // A look kept meanwhile shows at the next opening, in place of the line.
  store.add(look(1));
  book().open();
  EXPECT_EQ(book().thumbnails(), 1);
  EXPECT_FALSE(active(book().grid().empty));
  EXPECT_TRUE(book().grid().grid.scroll->gameObject()->activeInHierarchy());
}

TEST_F(LookbookTest, FiftyThumbnailsOpenAtOnceAndTheirPicturesFillInOverFrames) {
  for (int n = 0; n < 50; ++n) store.add(look(n));
  openMenu();
  book().open();
  // Every cell, with its caption and its tap, is there in the opening frame.
  ASSERT_EQ(book().thumbnails(), 50);
  EXPECT_EQ(book().picturesBuilt(), 0);
  // The cells in view fill in first, a row a frame, once the window has grown in; the far end
  // of the grid waits its turn.
  auto shows = [&](int i) {
    engine::GameObject* p = book().thumbnail(i)->Find("Lines/Picture/LookPicture");
    return p && p->activeInHierarchy();
  };
  // A frame starts cells within a share of real time, so a loaded machine takes more frames:
  // the test runs frames until the pictures are there, not a fixed number of them.
  auto built = [&] { return std::to_string(book().picturesBuilt()) + " of 50 pictures built"; };
  ASSERT_TRUE(test_support::waitUntil([&] { return book().picturesBuilt() > 0; }, built, [&] { frames(1); }));
  EXPECT_LE(book().picturesBuilt(), Lookbook::kCellsPerFrame);
  EXPECT_TRUE(shows(0));
  EXPECT_FALSE(shows(49));
  ASSERT_TRUE(test_support::waitUntil([&] { return book().picturesBuilt() == 50; }, built, [&] { frames(1); }));
  EXPECT_EQ(book().picturesBuilt(), 50);
  // Every picture is made, but only the cells near the view draw theirs.
  ASSERT_NE(book().thumbnail(49)->Find("Lines/Picture/LookPicture"), nullptr);
  EXPECT_FALSE(shows(49));
  book().grid().grid.scroll->setVerticalNormalizedPosition(0);
  frames(2);
  EXPECT_TRUE(shows(49));
  EXPECT_FALSE(shows(0));
  book().grid().grid.scroll->setVerticalNormalizedPosition(1);
  frames(2);
  // Newest first: the grid's first cell is the last look kept.
  book().show(0);
  EXPECT_EQ(text(book().detail().date), "2026-12-23 10:49");
}

TEST_F(LookbookTest, ALookWearingAnItemTheLevelNoLongerHasShowsWithoutItAndABadge) {
  // The bottom's position is past the end of the level's list: the level changed since.
  store.add(look(1, {{"top", 0}, {"bottom", 9999}}));
  store.add(look(2));
  openMenu();
  book().open();
  ASSERT_TRUE(test_support::waitUntil([&] { return book().picturesBuilt() == 2; },
                                      [&] { return std::to_string(book().picturesBuilt()) + " of 2 pictures built"; },
                                      [&] { frames(1); }));

  book().show(1);
  EXPECT_TRUE(active(book().detailGO));
  ASSERT_EQ(book().shownMissing().size(), 1u);
  EXPECT_EQ(book().shownMissing()[0].category, "bottom");
  EXPECT_TRUE(active(book().detail().badge));
  EXPECT_EQ(text(book().detail().badgeText), "1 item is no longer in the wardrobe");
  // The card counts the top the level still has, and nothing for the bottom it lost.
  EXPECT_EQ(text(book().detail().card.rows[1].points), "25");
  EXPECT_EQ(text(book().detail().card.rows[2].points), "0");
  EXPECT_EQ(text(book().detail().card.girlTotal), "51");
  EXPECT_EQ(text(book().detail().card.aiTotal), "47");

  // The grid marks the same look, and only it.
  ASSERT_NE(book().thumbnail(1)->Find("Badge"), nullptr);
  EXPECT_TRUE(book().thumbnail(1)->Find("Badge")->activeInHierarchy());
  EXPECT_FALSE(book().thumbnail(0)->Find("Badge")->activeInHierarchy());
  book().hideDetail();
  EXPECT_FALSE(active(book().detailGO));
  book().show(0);
  EXPECT_TRUE(book().shownMissing().empty());
  EXPECT_FALSE(active(book().detail().badge));

  // A tap past the grid shows nothing and says why.
  book().show(7);
  EXPECT_EQ(book().shown(), 0);
  EXPECT_NE(log.find("lookbook: no look at 7"), std::string::npos);
}
