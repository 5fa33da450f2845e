// Free-mode chapters: the necklace and earring buttons, numbered across both lists, their lock
// layout and the advert unlock.
#include "freemode/ChaptersModel.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "freemode/GameManager.h"
#include "freemode/dressesFunctionality.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

// Builds one chapter in a scene for each test. Items are numbered from zero across both lists,
// necklaces first: 0 to 2 are the necklaces, 3 and 4 the earrings. The same number addresses a
// button, its entry in ShoeDetailses and its stored lock.
class ChaptersModelTest : public GameFixture {
 protected:
  // A chapter of three necklaces (one locked) and two earrings (one locked). The necklace list
  // already holds a closing entry; the earring list exists only when `earringList` is set.
  void build(bool earringList) {
    load("Chapter", [&, earringList] {
      GameObject* ui = kit::screen("Canvas");
      auto* gm = ui->AddComponent<GameManager>();
      kit::ScrollListHandles necklaces = kit::scrollList(ui, "Necklaces", kit::Place::fill(), {.horizontal = true});
      closing = kit::box(necklaces.content.get(), "Closing", kit::Place::sized({10, 10}));
      gm->NecklaceList = necklaces.scroll->gameObject();
      if (earringList)
        gm->EarringLongList = kit::scrollList(ui, "Earrings", kit::Place::fill(), {.horizontal = true}).scroll->gameObject();
      auto* model = GameObject::Create("Model", ui);
      dress = model->AddComponent<dressesFunctionality>();
      dress->necklaces = GameObject::Create("Necklace", model)->AddComponent<engine::Image>();
      dress->earrings = GameObject::Create("Earrings", model)->AddComponent<engine::Image>();
      kit::ItemSlotHandles templ = kit::itemSlot(ui, "Template", kit::Place::sized({200, 200}));
      // Hidden, so the template does not show as an item of its own beside the lists.
      templ.button->gameObject()->SetActive(false);
      m = GameObject::Create("Chapter", ui)->AddComponent<ChaptersModel>();
      m->chpNbr = "02";
      m->generalBtn = templ.button->gameObject();
      m->necklaceSprite = {"items/necklace/00", "items/necklace/01", "items/necklace/02"};
      m->necklaceIcon = {"", "", ""};
      // A count taken from the end of the list: with three necklaces, 1 locks item 2; with two
      // earrings, 1 locks the second, item 4.
      m->necklaceLocked = 1;
      m->earringSprite = {"items/earrings/00", "items/earrings/01"};
      m->earringIcon = {"", ""};
      m->earringLocked = 1;
    });
    // Old data is cleared before the chapter is laid out, so the tests see a single layout of five
    // entries.
    m->removeData();
    m->dataPutting();
  }
  // The name of a button's first click action tells its state: a wearing action when unlocked, the
  // rewarded video when locked.
  std::string firstAction(int n) const { return m->button(n)->onClick.actions.at(0).name(); }

  dressesFunctionality* dress = nullptr;
  ChaptersModel* m = nullptr;
  GameObject* closing = nullptr;
};

TEST_F(ChaptersModelTest, ButtonsAreNumberedAcrossBothListsWithTheLastOfEachLocked) {
  build(true);
  ASSERT_EQ(m->ShoeDetailses.size(), 5u);
  const struct {
    int n;
    const char* name;
    bool locked;
    const char* action;
  } cases[] = {
      {0, "1", false, "ChaptersModel.necklaceFunctionality"}, {1, "2", false, "ChaptersModel.necklaceFunctionality"},
      {2, "3", true, "ChaptersModel.showRewardedVideo"},     {3, "1", false, "ChaptersModel.earringsFunctionality"},
      {4, "2", true, "ChaptersModel.showRewardedVideo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.n));
    ASSERT_NE(m->button(c.n), nullptr);
    // Names restart at "1" in each list while item numbers run on, so item 3 is named "1".
    EXPECT_EQ(m->button(c.n)->gameObject()->name, c.name);
    // The key joins item number and chapter, so item 4 of chapter "02" is "shoeLocked402". The
    // default of -1 matches neither state, so a key that was never written fails the check.
    EXPECT_EQ(settings.GetInt("shoeLocked" + std::to_string(c.n) + "02", -1), c.locked ? 1 : 0);
    EXPECT_EQ(kit::itemSlotHandles(m->button(c.n)->gameObject()).lock->activeSelf(), c.locked);
    EXPECT_EQ(firstAction(c.n), c.action);
  }
  // The list's closing entry stays behind the new buttons.
  GameObject* content = closing->parent();
  EXPECT_EQ(content->child(content->childCount() - 1), closing);
  // An unlocked tap wears its piece.
  m->necklaceFunctionality(2);
  EXPECT_EQ(dress->necklaces->sprite, "items/necklace/01");
  EXPECT_EQ(settings.GetInt("necklaces"), 3);
}

TEST_F(ChaptersModelTest, TheUnlockFreesTheButtonAndTellsOnce) {
  build(true);
  int raised = 0;
  ChaptersModel::OnPlayMusic.add(this, [&] { ++raised; });
  m->shoeUnlocking(4);
  // The event is static and the handler refers to a local, so it is removed before the test ends.
  ChaptersModel::OnPlayMusic.remove(this);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shoeDetails::getShoeLocked(4, "02"), 0);
  EXPECT_FALSE(kit::itemSlotHandles(m->button(4)->gameObject()).lock->activeSelf());
  EXPECT_EQ(firstAction(4), "ChaptersModel.earringsFunctionality");
  // One action means the wearing action took the place of the advert action; had both stayed, a
  // tap would still ask for the video.
  EXPECT_EQ(m->button(4)->onClick.size(), 1u);
}

// Without the earring list, items 3 and 4 keep their entries and stored locks but have no button.
// Unlocking item 4 must therefore cope with a null button and still clear both the stored lock and
// the flag in the entry.
TEST_F(ChaptersModelTest, AMissingListKeepsTheItemNumbersAndUnlocksWithoutAButton) {
  build(false);
  ASSERT_EQ(m->ShoeDetailses.size(), 5u);
  ASSERT_NE(m->button(2), nullptr);
  EXPECT_EQ(m->button(3), nullptr);
  EXPECT_EQ(m->button(4), nullptr);
  EXPECT_EQ(shoeDetails::getShoeLocked(4, "02"), 1);
  m->shoeUnlocking(4);
  EXPECT_EQ(shoeDetails::getShoeLocked(4, "02"), 0);
  EXPECT_FALSE(m->ShoeDetailses[4].isLocked);
}

}  // namespace
}  // namespace velmora::freemode
