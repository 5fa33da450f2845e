// The three offer panels with their reward steps: counters, payouts, the daily alternation, the
// premium unlock and its week, and stored days that do not parse.
#include "ads/RewardDispatch.h"
#include "menus/DailyOfferController.h"
#include "menus/PremiumOfferController.h"
#include "menus/ShopController.h"
#include "profile/DataController.h"
#include "game/menus/MenuFixture.h"

using namespace velmora;

namespace {

class OffersTest : public MenuFixture {
 protected:
  // The reward dispatch is static and outlives a test, so it is reset on both sides. Steps
  // registered by one test's controllers must not run in the next.
  OffersTest() { RewardDispatch::reset(); }
  ~OffersTest() override { RewardDispatch::reset(); }
  // The day goes into the text as it is, so callers pass two digits, such as 14. The parsed value
  // is used without a check, and a day that does not parse must not be given.
  void onDay(int day) { device.overrideClock(*platform::LocalDateTime::parse("2026-12-" + std::to_string(day) + " 10:00:00")); }
  // One completed advert, as the ad manager's frame poll runs it.
  static void advert() { RewardDispatch::run(); }
  static int coins() { return DataController::instance()->coins(); }
};

TEST_F(OffersTest, FreshInstallShowsEveryCounterAtZeroAndRelocks) {
  // Planted so that the relock at the menu's start has something to remove.
  settings.SetInt("DoNotShowAds", 1);
  settings.SetString("secondTime", "true");  // the first-run deletion must not be what removes it
  openMenu();
  ShopController& shop = *ShopController::instance();
  EXPECT_EQ(shop._2Text->text, "0/5");
  EXPECT_EQ(shop._4Text->text, "0/10");
  EXPECT_EQ(shop._15Text->text, "0/15");
  EXPECT_EQ(shop._25Text->text, "0/25");
  EXPECT_EQ(DailyOfferController::instance()->offer1text->text, "0/10");
  EXPECT_EQ(DailyOfferController::instance()->offer2text->text, "0/10");
  EXPECT_EQ(PremiumOfferController::instance()->premiumoffertext->text, "0/10");
  EXPECT_FALSE(settings.HasKey("DoNotShowAds"));
  EXPECT_FALSE(CheckIfTestBuild::instance()->testBuild);
}

TEST_F(OffersTest, ShopPackPaysOnTheAdvertAfterItsTargetAndStartsAgain) {
  openMenu();
  ShopController& shop = *ShopController::instance();
  // Five adverts take the counter to 5/5 without a payout. The sixth pays 5000 on top of the
  // first-run 500, which makes 5500, and sets the counter back to 0.
  for (int n = 1; n <= 5; ++n) {
    shop._2DollarOffer();
    advert();
    EXPECT_EQ(settings.GetInt("2DollarOffer"), n);
    // The advert clears the request mark, so each further advert has to be asked for again.
    EXPECT_FALSE(shop.is2DollarOffer);
  }
  EXPECT_EQ(shop._2Text->text, "5/5");
  EXPECT_EQ(coins(), 500);
  shop._2DollarOffer();
  advert();
  EXPECT_EQ(settings.GetInt("2DollarOffer"), 0);
  EXPECT_EQ(coins(), 5500);
  EXPECT_EQ(hub().coins->text, "5500");
  EXPECT_EQ(hub().shopcoins->text, "5500");
  // An advert nobody asked for pays nothing.
  advert();
  EXPECT_EQ(coins(), 5500);
}

TEST_F(OffersTest, DailyPackPaysOnTheAdvertThatReachesItsTargetOnce) {
  openMenu();
  DailyOfferController& daily = *DailyOfferController::instance();
  // Nine adverts stop one short of the target. The tenth pays 3000 on top of 500 and writes the
  // bought mark, but the stored counter stays at 9, unlike the shop's, which goes back to 0.
  for (int n = 1; n <= 9; ++n) {
    daily.SubscribeOffer1();
    advert();
  }
  EXPECT_EQ(settings.GetInt("dailyOffer1"), 9);
  EXPECT_FALSE(settings.HasKey("DailyPack1Bought"));
  daily.SubscribeOffer1();
  advert();
  EXPECT_EQ(settings.GetString("DailyPack1Bought"), "true");
  EXPECT_EQ(settings.GetInt("dailyOffer1"), 9);
  EXPECT_EQ(coins(), 3500);
  EXPECT_EQ(hub().dailycoins->text, "3500");
}

TEST_F(OffersTest, AMarkerLeftByAnUnfinishedAdvertIsServedByTheNextOneFirst) {
  openMenu();
  DailyOfferController& daily = *DailyOfferController::instance();
  ShopController& shop = *ShopController::instance();
  daily.SubscribeOffer2();  // closed before its end: nothing runs
  daily.SubscribeOffer1();
  shop._4DollarOffer();
  // Three requests are open, and this single run serves them all: each counter moves to 1 and each
  // mark is cleared.
  advert();
  EXPECT_EQ(settings.GetInt("dailyOffer1"), 1);
  EXPECT_EQ(settings.GetInt("dailyOffer2"), 1);
  EXPECT_EQ(settings.GetInt("4DollarOffer"), 1);
  EXPECT_FALSE(daily.isOffer1 || daily.isOffer2 || shop.is4DollarOffer);
}

TEST_F(OffersTest, DailyPanelLeadsByTheDaysParityAndGivesWayToABoughtPack) {
  struct Case {
    int day;
    bool bought1, bought2;
    const char* shown;
  };
  // An even day leads with offer2 and an odd day with offer1. If the leading pack is bought, the
  // other one is shown: day 15 with pack 1 bought gives offer2. With both bought, the coming-soon
  // panel takes over.
  const Case cases[] = {{14, false, false, "offer2"}, {15, false, false, "offer1"}, {14, true, false, "offer2"},
                        {15, true, false, "offer2"},  {14, true, true, "soon"},     {15, false, true, "offer1"},
                        {14, false, true, "offer1"}};
  for (const Case& c : cases) {
    settings.DeleteAll();
    if (c.bought1) settings.SetString("DailyPack1Bought", "true");
    if (c.bought2) settings.SetString("DailyPack2Bought", "true");
    // The visit on the day before stores that day, 13 for a case on day 14, so the next opening
    // meets a stored day that differs from today.
    onDay(c.day - 1);
    openMenu();  // yesterday's visit stored its day
    onDay(c.day);
    openMenu();
    DailyOfferController& daily = *DailyOfferController::instance();
    daily.display();
    const std::string shown = daily.offer1->activeSelf() ? "offer1" : daily.offer2->activeSelf() ? "offer2" : "";
    const bool soon = daily.offerComingSoon->activeSelf();
    EXPECT_EQ(soon ? std::string("soon") : shown, c.shown) << "day " << c.day;
    // The text above names offer1 even if offer2 is active too, so the sum is what shows that
    // exactly one of the three is visible.
    EXPECT_EQ(int(daily.offer1->activeSelf()) + int(daily.offer2->activeSelf()) + int(soon), 1) << "day " << c.day;
    EXPECT_EQ(settings.GetInt("DailyPackOffers"), c.day);
  }
}

TEST_F(OffersTest, PremiumTargetUnlocksAndStartsTheWeek) {
  onDay(20);
  openMenu();
  PremiumOfferController& premium = *PremiumOfferController::instance();
  // The tenth advert reaches the target and unlocks at once. The counter stays at 10, where the
  // menu's next start finds it and keeps the unlock.
  for (int n = 1; n <= 10; ++n) {
    premium.premiumOffer();
    advert();
  }
  EXPECT_EQ(settings.GetInt("premiumOffer"), 10);
  EXPECT_EQ(premium.premiumoffertext->text, "10/10");
  EXPECT_FALSE(premium.subscriptionBtn->interactable);
  EXPECT_TRUE(CheckIfTestBuild::instance()->testBuild);
  EXPECT_TRUE(settings.HasKey("DoNotShowAds"));
  EXPECT_EQ(settings.GetInt("days"), 1);
  // The week is kept as two numbers: the days counted so far, starting at 1, and the day of the
  // month on which the last one was counted.
  EXPECT_EQ(settings.GetInt("weeklu_pack"), 20);
  // The unlock holds at the next menu start.
  openMenu();
  EXPECT_TRUE(CheckIfTestBuild::instance()->testBuild);
  EXPECT_FALSE(PremiumOfferController::instance()->subscriptionBtn->interactable);
}

TEST_F(OffersTest, PremiumWeekCountsOneDayPerNewDayAndEndsOnTheSeventh) {
  // The store is set up as an unlock on its fifth day, last counted on the 20th, so two more new
  // days reach the end.
  settings.SetInt("premiumOffer", 10);
  settings.SetInt("days", 5);
  settings.SetInt("weeklu_pack", 20);
  onDay(21);
  openMenu();
  // The 21st differs from the stored 20, so one day is added: 5 + 1 = 6. The visit also stores 21,
  // which is why a second start on that day adds nothing.
  EXPECT_EQ(settings.GetInt("days"), 6);
  openMenu();  // the same day again counts nothing
  EXPECT_EQ(settings.GetInt("days"), 6);
  EXPECT_TRUE(CheckIfTestBuild::instance()->testBuild);
  onDay(22);
  openMenu();
  // The seventh day ends the unlock. The counter, the stored day and the advert key are removed,
  // while "days" keeps its 7.
  EXPECT_EQ(settings.GetInt("days"), 7);
  EXPECT_FALSE(settings.HasKey("premiumOffer"));
  EXPECT_FALSE(settings.HasKey("weeklu_pack"));
  EXPECT_FALSE(settings.HasKey("DoNotShowAds"));
  EXPECT_FALSE(CheckIfTestBuild::instance()->testBuild);
  PremiumOfferController& premium = *PremiumOfferController::instance();
  EXPECT_TRUE(premium.subscriptionBtn->interactable);
  EXPECT_EQ(premium.premiumoffertext->text, "0/10");
  // Earning towards the next unlock keeps its counter across menu starts.
  premium.premiumOffer();
  advert();
  openMenu();
  // A counter below the target must not be mistaken for an ended week and deleted at the menu's
  // start.
  EXPECT_EQ(settings.GetInt("premiumOffer"), 1);
}

TEST_F(OffersTest, StoredDaysThatDoNotParseCountAsAbsentAndGrantNothing) {
  settings.SetString("weeklu_pack", "yesterday");
  // The target is stored as text here, not as a number. It must not count as reached, or damaged
  // settings would grant the unlock.
  settings.SetString("premiumOffer", "10");
  settings.SetInt("days", 3);
  settings.SetString("DailyPackOffers", "\xff\xfe");
  onDay(15);
  openMenu();
  EXPECT_EQ(settings.GetInt("days"), 3);
  EXPECT_FALSE(CheckIfTestBuild::instance()->testBuild);
  EXPECT_FALSE(settings.HasKey("DoNotShowAds"));
  // With no usable stored day the panel still goes by today's date: 15 is odd, so offer1 leads.
  // The unreadable entry is then replaced by 15.
  EXPECT_TRUE(DailyOfferController::instance()->offer1->activeSelf());
  EXPECT_EQ(settings.GetInt("DailyPackOffers"), 15);
  // A day out of range is no day either.
  settings.SetInt("weeklu_pack", 40);
  // 40 is a number but no day of a month. Treated as merely different from today's 15, it would
  // have raised "days" to 4.
  openMenu();
  EXPECT_EQ(settings.GetInt("days"), 3);
}

}  // namespace
