/*
 * Follows wardrobe items through a match: tapped on and off, tried on while locked, bought with
 * coins or adverts, and counted in the score. Where a test needs special records or settings, it
 * prepares them before startMatch, then fetches a handler by category and position and calls the
 * operations a button would call. The handlers share the model's layers, the settings, the coin
 * balance and the level records, so a change made through one item is also checked in its effect
 * on others. Later tests cover the make-up fade, missing icons, registered class names and the
 * choices in the buy panel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/support/LogCapture.h"
#include "engine/Inspector.h"
#include "engine/ui/Image.h"
#include "game/wardrobe/WardrobeFixture.h"
#include "match/AIController.h"
#include "match/LevelWin_FailScript.h"
#include "match/References.h"
#include "wardrobe/Reset.h"
#include "match/WornLook.h"
#include "match/GameController.h"
#include "wardrobe/Undo1.h"

using namespace velmora;

namespace {


// Position 0 free, position 1 locked with a coin price and one advert, position 2 free.
void shapeList(LevelsSO& level, Category c, int price = 100, int adverts = 1) {
  std::vector<ItemRecord>& records = itemsOf(level, c);
  ASSERT_GE(records.size(), 3u);
  records.resize(3);
  for (auto& r : records) {
    // Both gates are cleared as well as the lock, since a gated record would get no button and its
    // handler could not be found.
    r.locked = false;
    r.levelCompletionReward = false;
    r.dailyPack = {};
  }
  records[1].locked = true;
  records[1].priceInCoins = price;
  records[1].adCount = adverts;
}

// Goes through References::instance, so it can be called only once a match has been started.
std::string binding(OwnLook look) { return References::instance->ownLook(look); }

struct TapCase {
  const char* name;
  Category category;
  bool secondTapTakesOff;
  /// The model's own look a closed, unbought try-on leaves on the first layer.
  OwnLook resetTo;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapTest : public WardrobeFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, WearsTakesOffAndResetsAsItsCategorySays) {
  const TapCase& c = GetParam();
  shapeList(level, c.category);
  // These three categories build no buttons until their unlock key exists; a value of 0 is enough.
  if (c.category == Category::EyeBrows || c.category == Category::NosePins || c.category == Category::Blush)
    settings.SetInt(std::string(categoryInfo(c.category).unlockKey), 0);
  startMatch();
  open(c.category);
  const std::string pointsKey(categoryInfo(c.category).pointsKey);
  ItemHandler* free = handler(c.category, 0);
  ASSERT_NE(free, nullptr) << c.name;
  free->Switch();
  EXPECT_TRUE(free->isWorn()) << c.name;
  EXPECT_EQ(settings.GetInt(pointsKey, -1), categoryInfo(c.category).itemPoints) << c.name;
  EXPECT_FALSE(free->BuyPanel.get() && free->BuyPanel->activeSelf()) << c.name << ": a free item opens no panel";
  free->Switch();
  EXPECT_EQ(free->isWorn(), !c.secondTapTakesOff) << c.name;
  EXPECT_EQ(settings.GetInt(pointsKey, -1), c.secondTapTakesOff ? 0 : categoryInfo(c.category).itemPoints)
      << c.name << ": an item taken off scores nothing";

  // A locked item is tried on with its points, and taken off again when the panel closes unbought.
  ItemHandler* locked = handler(c.category, 1);
  ASSERT_NE(locked, nullptr);
  // A lipstick keeps its points after the second tap above. Without this reset, the check for 0 at
  // the end could not tell them from points left behind by the try-on.
  settings.SetInt(pointsKey, 0);
  // Tapping a locked item does two things at once: it puts the item on and opens the buy panel.
  // Closing the panel without buying then has to undo the first.
  locked->Switch();
  EXPECT_TRUE(locked->isWorn()) << c.name;
  ASSERT_TRUE(locked->BuyPanel.get() && locked->BuyPanel->activeSelf()) << c.name;
  locked->CloseBuyPanel();
  EXPECT_FALSE(locked->BuyPanel->activeSelf()) << c.name;
  EXPECT_FALSE(locked->isWorn()) << c.name;
  // The layer goes back to the model's own look, not to what was worn before the try-on. In the
  // lipstick case the free item was still on when the locked one was tapped, yet her own lips are
  // expected here.
  EXPECT_EQ(locked->layer(0)->sprite, binding(c.resetTo)) << c.name;
  EXPECT_EQ(settings.GetInt(pointsKey, -1), 0) << c.name << ": a try-on taken off with the panel scores nothing";
  for (auto& b : panel().buttonsOf(c.category)) EXPECT_TRUE(b->GetComponent<engine::Button>()->interactable) << c.name;
}

// Lipstick, eye shadow and eyelashes stay on at a second tap; the other fifteen categories come
// off. Those three, the lens and the eyebrows fall back to a look of the model's own, the rest to
// none.
INSTANTIATE_TEST_SUITE_P(
    TableB, TapTest,
    ::testing::Values(TapCase{"top", Category::Top, true, OwnLook::None}, TapCase{"bottom", Category::Bottom, true, OwnLook::None},
                      TapCase{"dress", Category::Dress, true, OwnLook::None},
                      TapCase{"shoes", Category::Shoes, true, OwnLook::None}, TapCase{"purse", Category::Purse, true, OwnLook::None},
                      TapCase{"bracelet", Category::Bracelet, true, OwnLook::None},
                      TapCase{"headAccessory", Category::HeadAccessory, true, OwnLook::None},
                      TapCase{"scarf", Category::Scarf, true, OwnLook::None}, TapCase{"necklace", Category::Necklace, true, OwnLook::None},
                      TapCase{"earrings", Category::Earrings, true, OwnLook::None}, TapCase{"nosePins", Category::NosePins, true, OwnLook::None},
                      TapCase{"hair", Category::Hair, true, OwnLook::None}, TapCase{"lens", Category::Lens, true, OwnLook::Lens},
                      TapCase{"eyebrows", Category::EyeBrows, true, OwnLook::Eyebrows},
                      TapCase{"blush", Category::Blush, true, OwnLook::None},
                      TapCase{"lipstick", Category::Lipstick, false, OwnLook::Lipstick},
                      TapCase{"eyeShadow", Category::EyeShadow, false, OwnLook::EyeShadow},
                      TapCase{"eyelashes", Category::Eyelashes, false, OwnLook::Eyelashes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WardrobeFixture, TwoSidedItemsLeaveAMixedPairAlone) {
  startMatch();
  open(Category::Earrings);
  ItemHandler* h = handler(Category::Earrings, 0);
  // The first layer wears this item and the second a different one, so the pair is neither fully
  // worn nor bare. The tap must then change neither side.
  h->layer(0)->sprite = h->item().item;
  h->layer(1)->sprite = "items/earrings/99";
  h->Switch();
  EXPECT_EQ(h->layer(0)->sprite, h->item().item);
  EXPECT_EQ(h->layer(1)->sprite, "items/earrings/99");
}

TEST_F(WardrobeFixture, AWornHeadAccessoryTakesEveryAccessoryOffAndABraceletOnlyItself) {
  startMatch();
  open(Category::Bracelet);
  panel().openCategory(Category::HeadAccessory);
  panel().openCategory(Category::Scarf);
  frames(40);
  ItemHandler* bracelet = handler(Category::Bracelet, 0);
  ItemHandler* head = handler(Category::HeadAccessory, 0);
  ItemHandler* scarf = handler(Category::Scarf, 0);
  for (ItemHandler* h : {bracelet, head, scarf}) h->Switch();
  bracelet->Switch();
  EXPECT_FALSE(bracelet->isWorn());
  EXPECT_TRUE(head->isWorn() && scarf->isWorn());
  // The bracelet goes back on so that taking the head accessory off has all three to clear.
  bracelet->Switch();
  head->Switch();
  EXPECT_FALSE(bracelet->isWorn() || head->isWorn() || scarf->isWorn());
}

TEST_F(WardrobeFixture, ATopReplacesTheDressAndADressReplacesBoth) {
  startMatch();
  open(Category::Dress);
  panel().openCategory(Category::Top);
  ItemHandler* dress = handler(Category::Dress, 0);
  ItemHandler* top = handler(Category::Top, 0);
  References* r = References::instance.get();
  dress->Switch();
  EXPECT_FALSE(r->defaultTop->activeSelf());
  EXPECT_FALSE(r->defaultBottom->activeSelf());
  // A top drops the dress, and as no bottom was chosen the default one has to come back, or the
  // model would stand there without one.
  top->Switch();
  EXPECT_TRUE(r->dressReference->sprite.empty());
  EXPECT_TRUE(r->defaultBottom->activeSelf()) << "no bottom worn: the default bottom shows";
  // An item pushed off by another must lose its points too, or the score would count clothes the
  // model no longer wears.
  dress->Switch();
  EXPECT_TRUE(r->topReference->sprite.empty());
  EXPECT_EQ(settings.GetInt("TopPoints", -1), 0) << "the dress took the top off";
  EXPECT_EQ(settings.GetInt("DressPoints", -1), categoryInfo(Category::Dress).itemPoints);
  top->Switch();
  EXPECT_EQ(settings.GetInt("DressPoints", -1), 0) << "the top took the dress off";
  EXPECT_EQ(settings.GetInt("TopPoints", -1), categoryInfo(Category::Top).itemPoints);
}

TEST_F(WardrobeFixture, TheScoreCountsExactlyWhatTheModelWearsAfterUndoAndReset) {
  startMatch();
  auto wear = [&](Category c) {
    open(c);
    ItemHandler* h = handler(c, 0);
    ASSERT_NE(h, nullptr) << categoryInfo(c).key;
    h->Switch();
    ASSERT_TRUE(h->isWorn()) << categoryInfo(c).key;
  };
  // Undo works on the category on show, so the necklace has to be opened last.
  for (Category c : {Category::Purse, Category::Earrings, Category::Hair, Category::Necklace}) wear(c);
  // The necklace's tab is the one shown: undo takes it off.
  Undo1::instance->undo();
  EXPECT_EQ(settings.GetInt("NecklacePoints", -1), 0);
  EXPECT_EQ(settings.GetInt("PursePoints", -1), categoryInfo(Category::Purse).itemPoints);
  world.FindObjectOfType<Reset>()->ResetCharacterState();
  for (Category c : {Category::Purse, Category::Earrings, Category::Hair})
    EXPECT_EQ(settings.GetInt(std::string(categoryInfo(c).pointsKey), -1), 0) << categoryInfo(c).key;
  wear(Category::Dress);
  // The equality is exact, so a single category whose points survived the reset would push the
  // total above the dress's own.
  EXPECT_EQ(LevelWin_FailScript::storedScore(), categoryInfo(Category::Dress).itemPoints)
      << "only the dress is worn at submit";
}

TEST_F(WardrobeFixture, ResetTakesOffEveryCategoryAndGivesTheModelHerOwnFaceBack) {
  for (Category c : {Category::EyeBrows, Category::NosePins, Category::Blush})
    settings.SetInt(std::string(categoryInfo(c).unlockKey), 0);
  startMatch();
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const Category c = static_cast<Category>(i);
    if (c == Category::Dress) continue;  // a dress and a top and bottom take each other off
    open(c);
    ItemHandler* h = handler(c, 0);
    ASSERT_NE(h, nullptr) << categoryInfo(c).key;
    h->Switch();
    // The longest fade takes 1 s and then five steps of 0.8 s, 5 s in all, so each item is fully
    // on before the next category is opened.
    seconds(5);  // make-up fades in under its brush
  }
  const auto worn = WornLook::wornCategories();
  // This guards the checks that follow: if the items had not gone on, a reset that did nothing
  // would pass them.
  EXPECT_GE(std::count(worn.begin(), worn.end(), true), 15) << "the look before the reset";
  world.FindObjectOfType<Reset>()->ResetCharacterState();
  const auto after = WornLook::wornCategories();
  for (size_t i = 0; i < kCategoryCount; ++i)
    EXPECT_FALSE(after[i]) << categoryInfo(static_cast<Category>(i)).key << " is still worn after the reset";
  const References& refs = *References::instance.get();
  // Her own brows and eyes are put back on their layers, and WornLook does not count them as worn.
  EXPECT_EQ(refs.eyebrowsReference->sprite, refs.defaulteyebrowSprite) << "her own brows";
  EXPECT_EQ(refs.lens1Reference->sprite, refs.lensDefault) << "her own eyes";
  EXPECT_EQ(LevelWin_FailScript::storedScore(), 0);
}

// The undo and reset controls name their layers as authored, in their order: undo counts a
// pair's second layer as 2, reset as 1; each name reaches the scene binding of its meaning.
TEST_F(WardrobeFixture, UndoAndResetBindEachLayerUnderItsAuthoredName) {
  startMatch();
  const References& refs = *References::instance.get();
  const engine::Inspector& inspector = engine::Inspector::get();
  struct Named {
    engine::Component* component;
    // The suffix of a pair's second layer: with 2 the pair is eyeshadow and eyeshadow2, with 1 it
    // is eyeshadow and eyeshadow1.
    const char* pairMark;
    std::vector<std::string> tail;
  };
  const Named controls[] = {
      {Undo1::instance.get(), "2", {"hat", "locket", "bracelet", "scarf", "headaccessory"}},
      {world.FindObjectOfType<Reset>(), "1", {"bracelet", "headAccessory", "scarf"}},
  };
  for (const Named& n : controls) {
    ASSERT_NE(n.component, nullptr);
    const engine::ClassInfo* cls = inspector.classOf(n.component);
    ASSERT_NE(cls, nullptr);
    const std::string m = n.pairMark;
    std::vector<std::string> expected = {"top", "defaultTop", "bottom", "defaultBottom", "dress", "shoes", "purse",
                                         "lipstick", "eyeshadow", "eyeshadow" + m, "eyebrows", "eyelashes",
                                         "eyelashes" + m, "necklace", "earrings", "earrings" + m, "nosepins",
                                         "hair", "lens", "lens" + m, "blush", "blush" + m};
    expected.insert(expected.end(), n.tail.begin(), n.tail.end());
    std::vector<std::string> names;
    for (const engine::FieldInfo& f : cls->fields)
      if (f.name != "playerState") names.push_back(f.name);
    // Comparing whole lists catches a renamed, added, missing or reordered field alike.
    EXPECT_EQ(names, expected) << cls->name;
    // These entries tie a field name to the object it must point at. The plain name eyelashes
    // means the first layer of its pair, so it has to reach eyelashes1Reference under either
    // control's way of counting.
    const std::pair<std::string, engine::Object*> bound[] = {
        {"defaultTop", refs.defaultTop.get()},       {"eyeshadow" + m, refs.eyeshadow2Reference.get()},
        {"eyelashes", refs.eyelashes1Reference.get()}, {"earrings" + m, refs.earrings2Reference.get()},
        {"lens" + m, refs.lens2Reference.get()},    {"blush", refs.blush1Reference.get()},
        {"scarf", refs.scarfReference.get()},
    };
    for (const auto& [name, target] : bound) {
      const engine::FieldInfo* f = cls->field(name);
      ASSERT_NE(f, nullptr) << cls->name << "." << name;
      ASSERT_NE(target, nullptr) << name;
      EXPECT_EQ(f->ref(n.component), target) << cls->name << "." << name;
    }
  }
}

struct ExpiryCase {
  const char* name;
  const char* stamp;
  int price;
  bool owned;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class ExpiryTest : public WardrobeFixture, public ::testing::WithParamInterface<ExpiryCase> {};

// The day is counted inclusively: 24 hours exactly still holds, one second more ends the unlock. A
// stamp that cannot be read ends it as well. With a price of 0 the item can be had by adverts
// alone, and then even a stamp from years ago leaves it owned.
TEST_P(ExpiryTest, AnAdvertUnlockLastsTwentyFourHoursOnCoinPricedItems) {
  const ExpiryCase& c = GetParam();
  shapeList(level, Category::Top, c.price);
  // The key joins the category with the item's position, so Top1 is the record at position 1, and
  // its presence marks the item as owned.
  settings.SetInt("Top1", 0);
  settings.SetString("TopBoughtWithAds1", c.stamp);
  startMatch();
  ItemHandler* h = handler(Category::Top, 1);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(!h->item().locked, c.owned) << c.name;
  EXPECT_EQ(h->badgeShown(), !c.owned) << c.name;
  // A lapsed unlock is also removed from the store, so it does not come back in a later match.
  EXPECT_EQ(settings.HasKey("Top1"), c.owned) << c.name;
  EXPECT_EQ(h->adCount, c.owned ? 1 : 2) << c.name;
}

// The fixture's clock reads 2026-12-23 10:00:00.
INSTANTIATE_TEST_SUITE_P(Stamps, ExpiryTest,
                         ::testing::Values(ExpiryCase{"exactly a day old", "2026-12-22 10:00:00", 100, true},
                                           ExpiryCase{"a day and a second old", "2026-12-22 09:59:59", 100, false},
                                           ExpiryCase{"unreadable", "yesterday", 100, false},
                                           ExpiryCase{"advert only stays owned", "2020-01-01 00:00:00", 0, true}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(WardrobeFixture, TheAllUnlockedFlagOpensEveryItemAndLeavesTheKeysAlone) {
  shapeList(level, Category::Top);
  // With a coin price of 100 this stamp would have lapsed long ago under the one-day rule.
  settings.SetString("TopBoughtWithAds1", "2000-01-01 00:00:00");
  startMatch();
  // The flag is set with the match already running, so the tap and the badge have to read it at
  // the time they are asked.
  CheckIfTestBuild::instance()->testBuild = true;
  ItemHandler* h = handler(Category::Top, 1);
  h->Switch();
  EXPECT_FALSE(h->badgeShown());
  EXPECT_FALSE(h->BuyPanel.get() && h->BuyPanel->activeSelf());
  EXPECT_TRUE(settings.HasKey("TopBoughtWithAds1"));
}

// The wardrobe and the opponent share the run's level records: an item the player unlocks is in
// the opponent's pool of the level it was unlocked on, and only there, in this match and the next.
TEST_F(WardrobeFixture, AnItemUnlockedInAMatchIsInTheOpponentsPoolOfThatLevel) {
  shapeList(level, Category::Top);
  const std::string sprite = level.tops[1].item;
  // The pool starts without the sprite, so a count of 1 later can come only from the unlock.
  std::erase(level.AiItemsassign.top, sprite);
  settings.SetInt("selectedLevel", 1);
  // The library has a level at position 0 and one at position 1. An unlock written to the wrong
  // one would show in the two counts below.
  startMatch({level});
  ASSERT_EQ(panel().lvlNum, 1);
  ASSERT_EQ(AIController::instance->level(), 1);
  // The panel and the scene's references must hold the same level object and not equal copies, or
  // an unlock on one side would be unseen by the other.
  EXPECT_EQ(panel().currentLevel(), References::instance->level(1));

  handler(Category::Top, 1)->BuyItemAfterAds();
  auto count = [&](int position) {
    const auto& pool = LevelLibrary::get().levels()[static_cast<size_t>(position)].AiItemsassign.top;
    return std::count(pool.begin(), pool.end(), sprite);
  };
  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(count(0), 0) << "the other level's pool is left alone";

  // The next match of the run: the opponent's registry holds the same records.
  world.loadSceneNow("Game1");
  // Building the scene again must neither add the sprite a second time nor bring back the lock.
  frames(3);
  ASSERT_EQ(AIController::instance->level(), 1);
  const auto& pool = References::instance->level(1)->AiItemsassign.top;
  EXPECT_EQ(std::count(pool.begin(), pool.end(), sprite), 1);
  EXPECT_FALSE(References::instance->level(1)->tops[1].locked);
}

TEST_F(WardrobeFixture, AnItemNeedsItsAdvertCountWithinTheMatchAndZeroNeverUnlocks) {
  // With no coin price and three adverts, the first two calls must leave the item locked and the
  // third unlock it.
  shapeList(level, Category::Top, 0, 3);
  std::vector<ItemRecord>& tops = itemsOf(level, Category::Top);
  tops[2].locked = true;
  // A count of 0 means that adverts are no way to get this item, not that it is already paid for.
  tops[2].adCount = 0;
  startMatch();
  ItemHandler* three = handler(Category::Top, 1);
  for (int i = 0; i < 2; ++i) three->BuyItemAfterAds();
  EXPECT_TRUE(three->item().locked);
  const std::string sprite = three->item().item;
  auto& pool = panel().currentLevel()->AiItemsassign.top;
  std::erase(pool, sprite);
  three->BuyItemAfterAds();
  EXPECT_FALSE(three->item().locked);
  EXPECT_TRUE(settings.HasKey("Top1"));
  EXPECT_EQ(std::count(pool.begin(), pool.end(), sprite), 1) << "the unlocked top joins the opponent's pool once";
  EXPECT_FALSE(panel().currentLevel()->tops[1].locked) << "the level's own record is unlocked too";
  ItemHandler* none = handler(Category::Top, 2);
  none->BuyItemAfterAds();
  EXPECT_TRUE(none->item().locked);
  EXPECT_FALSE(settings.HasKey("Top2"));
}

TEST_F(WardrobeFixture, OneAdvertServesEveryMarkedHandlerClass) {
  shapeList(level, Category::Top);
  shapeList(level, Category::Dress);
  startMatch();
  panel().openCategory(Category::Dress);
  frames(2);
  ItemHandler* dress = handler(Category::Dress, 1);
  ItemHandler* top = handler(Category::Top, 1);
  dress->BuyWithAds();  // its advert closed early: the marker stays
  // This leaves two markers waiting, one per handler class, because neither advert has paid out
  // yet.
  top->BuyWithAds();
  EXPECT_TRUE(RewardDispatch::pending(RewardRequester::OnClickDress));
  // A single payout goes through both waiting markers: each item opens, and each marker is
  // cleared, so the next advert starts with neither of them pending.
  RewardDispatch::run();
  EXPECT_FALSE(dress->item().locked);
  EXPECT_FALSE(top->item().locked);
  EXPECT_FALSE(RewardDispatch::pending(RewardRequester::OnClickDress));
  EXPECT_EQ(ItemHandler::marker(Category::Top), nullptr);
}

struct CoinCase {
  const char* name;
  Category category;
  int balance, price;
  bool buys;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

class CoinTest : public WardrobeFixture, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinTest, BuysAtABalanceOfAtLeastThePrice) {
  const CoinCase& c = GetParam();
  shapeList(level, c.category, c.price);
  settings.SetInt("coins", c.balance);
  startMatch();
  open(c.category);
  ItemHandler* h = handler(c.category, 1);
  // The tap comes first because it tries the item on and opens the panel in which the purchase is
  // made.
  h->Switch();
  h->BuyWithCoins();
  EXPECT_EQ(!h->item().locked, c.buys) << c.name;
  // The price is taken once and only on success: 500 coins less 150 leave 350, while 199 against a
  // price of 200 stay 199.
  EXPECT_EQ(DataController::instance()->coins(), c.buys ? c.balance - c.price : c.balance) << c.name;
  EXPECT_TRUE(h->isWorn()) << c.name << ": a bought item stays on, an unbought one waits in the open panel";
  if (!c.buys) {
    // A refusal opens the panel about missing coins and leaves the buy panel open as well, so the
    // player can still choose another way.
    EXPECT_TRUE(h->BuyPanel->activeSelf()) << c.name;
    EXPECT_TRUE(GameController::instance()->notEnoughCoinsBuyPanel.get()->activeSelf()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinTest,
                         ::testing::Values(CoinCase{"top_equal", Category::Top, 200, 200, true},
                                           CoinCase{"top_short", Category::Top, 199, 200, false},
                                           CoinCase{"purse_equal", Category::Purse, 300, 300, true},
                                           CoinCase{"eyeshadow_equal_stays_on", Category::EyeShadow, 150, 150, true},
                                           CoinCase{"eyelashes_more", Category::Eyelashes, 500, 150, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WardrobeFixture, ANegativePriceNeverPaysThePlayer) {
  shapeList(level, Category::Top, -50);
  settings.SetInt("coins", 10);
  startMatch();
  // Taking away -50 would raise the balance from 10 to 60.
  handler(Category::Top, 1)->BuyWithCoins();
  EXPECT_EQ(DataController::instance()->coins(), 10);
}

TEST_F(WardrobeFixture, ALockedTopIsIgnoredOnTheFirstLaunch) {
  shapeList(level, Category::Top);
  settings.DeleteKey("GameLaunch");
  startMatch();
  ItemHandler* locked = handler(Category::Top, 1);
  locked->Switch();
  EXPECT_FALSE(locked->isWorn());
  // The ignored tap is not reported either, while the free top's tap below is, under its position
  // 0.
  EXPECT_EQ(analytics.count("custom", level.objectiveText + "_tops_1"), 0);
  handler(Category::Top, 0)->Switch();
  EXPECT_EQ(analytics.count("custom", level.objectiveText + "_tops_0"), 1);
}

struct FadeCase {
  Category category;
  double step;
  Brush brush;
  const char* name;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name << " every " << c.step << " s"; }

class FadeTest : public WardrobeFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTest, FadesInStepByStepUnderTheBrushAndBlocksInput) {
  const FadeCase& c = GetParam();
  startMatch();
  open(c.category);
  ItemHandler* h = handler(c.category, 0);
  engine::GameObject* brush = References::instance->brush(c.brush).get();
  engine::GameObject* blocker = GameController::instance()->UnclickablePanel.get();
  h->Switch();
  EXPECT_TRUE(brush->activeSelf());
  EXPECT_TRUE(blocker->activeSelf());
  // Right after the tap the sprite is fully transparent; the points are counted at once and do not
  // wait for the fade.
  EXPECT_FLOAT_EQ(h->layer(0)->color.a, 0.0f);
  EXPECT_EQ(settings.GetInt(std::string(categoryInfo(c.category).pointsKey), -1), categoryInfo(c.category).itemPoints);
  // The steps are uneven. The first value shows 1 s after the tap and each later one a step after
  // it: for lipstick 0.2 at 1.0 s, 0.3 at 1.7 s, and so on to 0.9 at 3.8 s and full strength at
  // 4.5 s.
  const float expected[] = {0.2f, 0.3f, 0.5f, 0.7f, 0.9f};
  seconds(1.0);
  for (float a : expected) {
    for (size_t i = 0; i < 2; ++i) {
      // Make-up with a single layer has no second one, so the missing layer is passed over.
      if (h->layer(i)) {
        EXPECT_FLOAT_EQ(h->layer(i)->color.a, a);
      }
    }
    seconds(c.step);
  }
  EXPECT_FLOAT_EQ(h->layer(0)->color.a, 1.0f);
  // The brush and the blocker both go off with the last step; a blocker left on would keep
  // swallowing the player's taps.
  EXPECT_FALSE(brush->activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_EQ(h->layer(0)->sprite, h->item().item);
}

INSTANTIATE_TEST_SUITE_P(Makeup, FadeTest,
                         ::testing::Values(FadeCase{Category::Lipstick, 0.7, Brush::Lipstick, "LipstickBrush"},
                                           FadeCase{Category::EyeShadow, 0.8, Brush::EyeShadow, "EyeshadowBrush"},
                                           FadeCase{Category::Eyelashes, 0.8, Brush::Mascara, "MascaraBrush"}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(WardrobeFixture, AnItemWhoseIconIsMissingGetsAPlaceholderAndALogLine) {
  // The capture has to exist before the match starts, because the missing icon is logged while the
  // buttons are built.
  LogCapture log;
  level.tops[1].icon = "icons/top/no_such_icon";
  startMatch();
  ItemHandler* h = handler(Category::Top, 1);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->gameObject()->Find("Icon")->GetComponent<engine::Image>()->sprite, "ui/icon_decor");
  EXPECT_EQ(log.countContaining("icon \"icons/top/no_such_icon\" is missing; showing a placeholder"), 1);
  h->Switch();
  EXPECT_TRUE(h->isWorn()) << "the item itself still goes on";
}

}  // namespace

namespace {

// Scenes, scenarios and the console know each category's handler by its own class name: every
// name finds its own category's handlers, its operations and its marker, and no other's.
TEST_F(WardrobeFixture, EveryCategoryAnswersToItsOwnRegisteredName) {
  for (Category c : {Category::EyeBrows, Category::NosePins, Category::Blush})
    settings.SetInt(std::string(categoryInfo(c).unlockKey), 0);
  startMatch();
  const engine::Inspector& inspector = engine::Inspector::get();
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const Category c = static_cast<Category>(i);
    const CategoryTraits& traits = categoryInfo(c);
    open(c);
    ItemHandler* h = handler(c, 0);
    ASSERT_NE(h, nullptr) << traits.key;
    // classOf goes from the handler to its registered class, and instance below goes from the
    // class back to a live handler. Both must agree on the category, or a scene that names one
    // class would drive another category's items.
    const engine::ClassInfo* cls = inspector.classOf(h);
    ASSERT_NE(cls, nullptr) << traits.key;
    EXPECT_EQ(cls->name, traits.handlerClass);
    EXPECT_NE(cls->operation(std::string(traits.wear.wearOperation)), nullptr) << traits.handlerClass;
    EXPECT_NE(cls->operation("BuyWithCoins"), nullptr) << traits.handlerClass;
    EXPECT_NE(cls->field(std::string(traits.recordField) + ".index"), nullptr) << traits.handlerClass;
    // instance is called on the next line, so a null one has to stop the test here.
    ASSERT_NE(cls->instance, nullptr);
    auto* found = dynamic_cast<ItemHandler*>(cls->instance());
    ASSERT_NE(found, nullptr) << traits.handlerClass;
    EXPECT_EQ(found->category(), c) << traits.handlerClass << " found another category's handler";
    const Category other = static_cast<Category>((i + 1) % kCategoryCount);
    EXPECT_FALSE(inspector.find(std::string(traits.handlerClass))->isA(handler(other, 0)))
        << traits.handlerClass << " claims a " << categoryInfo(other).key << " handler";
  }
}

struct OfferCase {
  const char* name;
  int price, adverts;
  bool coins, watch;
  const char* caption;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferTest : public WardrobeFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, TheBuyPanelShowsOnlyTheChoicesThatApply) {
  const OfferCase& c = GetParam();
  shapeList(level, Category::Top, c.price, c.adverts);
  startMatch();
  ItemHandler* h = handler(Category::Top, 1);
  h->Switch();
  BuyPanel* panel = GameController::instance()->buyPanel();
  ASSERT_TRUE(panel && panel->isOpen()) << c.name;
  EXPECT_EQ(panel->parts.coinsButton->gameObject()->activeSelf(), c.coins) << c.name;
  EXPECT_EQ(panel->parts.coinsButton->interactable, c.coins) << c.name;
  EXPECT_EQ(panel->parts.adsButton->gameObject()->activeSelf(), c.watch) << c.name;
  if (c.watch) {
    EXPECT_EQ(panel->parts.watchText->text, c.caption) << c.name;
  }
  EXPECT_TRUE(panel->parts.closeButton->gameObject()->activeSelf()) << c.name << ": there is always a way out";
}

// A single advert reads plain Watch; with more, the caption counts the next advert out of the
// total. A price of 0 takes the coin choice away and a count of 0 the advert choice.
INSTANTIATE_TEST_SUITE_P(Offers, OfferTest,
                         ::testing::Values(OfferCase{"coins_and_one_advert", 100, 1, true, true, "Watch"},
                                           OfferCase{"coins_and_three_adverts", 100, 3, true, true, "Watch 1 of 3"},
                                           OfferCase{"adverts_only", 0, 2, false, true, "Watch 1 of 2"},
                                           OfferCase{"coins_only", 100, 0, true, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WardrobeFixture, TheWatchCountFollowsTheAdvertsAlreadyWatched) {
  shapeList(level, Category::Top, 0, 3);
  startMatch();
  ItemHandler* h = handler(Category::Top, 1);
  // One of the three adverts is watched before the panel opens, so the caption counts on from
  // there and offers the second.
  h->BuyItemAfterAds();
  h->Switch();
  BuyPanel* panel = GameController::instance()->buyPanel();
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->parts.watchText->text, "Watch 2 of 3");
}

}  // namespace
