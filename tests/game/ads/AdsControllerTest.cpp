/*
 * Drives the advert manager against a simulated advert network and checks which tiers it loads,
 * what it shows and when a reward is dispatched. Fill, connection and settings are arranged first
 * where a test needs them, because the manager acts on them while it initialises. A scene then
 * creates the manager, game time runs past its delayed start, and the test calls its show and hide
 * methods. Results are read mostly from the network's load counters and showing state. Pending
 * rewards live in RewardDispatch, outside the scene, so they are reset around each test.
 */
#include "ads/AdsController.h"

#include "ads/AdUnits.h"
#include "ads/RewardDispatch.h"
#include "game/support/GameFixture.h"

using platform::AdKind;
using platform::AdTier;
using velmora::AdsController;

namespace {

class AdsControllerTest : public GameFixture {
 protected:
  /// Boots an ad manager scene; runs past the delayed initialisation and the first loads.
  void boot(bool online = true, bool noAds = false) {
    // The connection and the setting have to be in place before the scene loads: the manager
    // decides during initialisation what to set up, and going online later does not make up for
    // it.
    device.overrideOnline(online);
    if (noAds) settings.SetInt("DoNotShowAds", 1);
    auto ids = velmora::loadGameAdIds();
    ASSERT_TRUE(ids);
    velmora::registerUnitTiers(ads, *ids);
    load("Splash", [&] {
      mgr = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
      mgr->adIds = ids;
    });
    seconds(1.5);
  }
  int loads(AdKind k, AdTier t) { return ads.loads(k, t); }
  /// Runs frames until the condition holds; false after five seconds of game time.
  bool waitFor(const std::function<bool()>& done) {
    // At most 300 frames run. The condition is tested before each one and once more after the
    // last, so a condition that already holds costs no frame.
    for (int i = 0; i < 5 * 60 && !done(); ++i) frames(1);
    return done();
  }
  AdsController* mgr = nullptr;
  int dispatches = 0;
  /// Asks for a reward on behalf of the manager itself, counting the dispatches that serve it.
  void requestReward() {
    velmora::RewardDispatch::request(velmora::RewardRequester::OnClickTop, mgr, [this] { ++dispatches; });
  }
  // Requests are held statically, and a test may end with one still pending whose callback points
  // into this fixture; the resets keep it from reaching the next test.
  void SetUp() override { velmora::RewardDispatch::reset(); }
  void TearDown() override { velmora::RewardDispatch::reset(); }
};

TEST_F(AdsControllerTest, FullInitialisationLoadsEveryTierAndShowsTheHighBanner) {
  boot();
  for (AdTier t : {AdTier::High, AdTier::Medium, AdTier::Low}) {
    EXPECT_EQ(loads(AdKind::Rewarded, t), 1);
    EXPECT_EQ(loads(AdKind::Interstitial, t), 1);
  }
  EXPECT_EQ(loads(AdKind::AppOpen, AdTier::High), 1);
  EXPECT_EQ(loads(AdKind::Banner, AdTier::High), 1);
  // Medium is not loaded ahead for banners as it is for the other tiered kinds; it is requested
  // only after High has failed.
  EXPECT_EQ(loads(AdKind::Banner, AdTier::Medium), 0);
  EXPECT_EQ(ads.bannerTier(), "high");
}

TEST_F(AdsControllerTest, WithDoNotShowAdsOnlyRewardedTiersAreSetUpAndStillShow) {
  boot(true, true);
  EXPECT_EQ(loads(AdKind::Banner, AdTier::High), 0);
  EXPECT_EQ(loads(AdKind::Interstitial, AdTier::High), 0);
  EXPECT_EQ(loads(AdKind::AppOpen, AdTier::High), 0);
  // Neither call may have any effect here, since banner and interstitial were not set up; the
  // rewarded call further down still works.
  mgr->ShowBanner();
  mgr->Show_Interstitial();
  frames(2);
  EXPECT_EQ(ads.showing(), "none");
  EXPECT_EQ(ads.bannerTier(), "none");
  mgr->ShowRewarded();
  frames(1);
  EXPECT_EQ(ads.showing(), "rewarded");
}

TEST_F(AdsControllerTest, RewardedShowsHighAndReloadsOnlyHigh) {
  boot();
  mgr->ShowRewarded();
  frames(1);
  EXPECT_EQ(ads.showingTier(), "high");
  // Two is the load at start plus the reload that follows the show; the tiers that were not shown
  // keep their single load.
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::High), 2);
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::Medium), 1);
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::Low), 1);
}

TEST_F(AdsControllerTest, NoRewardedTierLoadedShowsNothingAndReloadsHigh) {
  // The network has to refuse before boot, because the first loads happen there. A refused load
  // still counts, so High reaches 2: one at start and one from ShowRewarded finding nothing ready.
  for (AdTier t : {AdTier::High, AdTier::Medium, AdTier::Low}) ads.setFill(AdKind::Rewarded, t, false);
  boot();
  requestReward();
  mgr->ShowRewarded();
  frames(3);
  EXPECT_NE(ads.showing(), "rewarded");
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::High), 2);
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::Medium), 1);
  EXPECT_EQ(dispatches, 0);
  EXPECT_TRUE(velmora::RewardDispatch::pending(velmora::RewardRequester::OnClickTop));
}

struct RewardCase {
  const char* name;
  bool twice;
  int action;  // 0 earn then close, 1 close early, 2 earn and close in one frame
  int expectedDispatches;
};

// The cases share one manager and run in order. "closed early" leaves its request pending and the
// next case asks again for the same requester, yet one dispatch is expected, so a repeated request
// must not add a second callback.
TEST_F(AdsControllerTest, DispatchRunsExactlyOncePerEarnedReward) {
  const RewardCase cases[] = {
      {"earn, then close", false, 0, 1},
      {"closed early", false, 1, 0},
      {"earn and close in one frame", false, 2, 1},
      {"network answers twice", true, 0, 1},
  };
  boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dispatches = 0;
    seconds(1);  // the tier shown last has loaded again
    ads.setAnswerTwice(c.twice);
    requestReward();
    mgr->ShowRewarded();
    frames(1);
    ASSERT_EQ(ads.showing(), "rewarded");
    if (c.action == 0) ads.earn();
    else if (c.action == 1) ads.close();
    else ads.earnAndCloseSameFrame();
    frames(5);
    EXPECT_EQ(dispatches, c.expectedDispatches);
    // A reward not earned leaves the request waiting for the next completed advert.
    EXPECT_EQ(velmora::RewardDispatch::pending(velmora::RewardRequester::OnClickTop), c.expectedDispatches == 0);
    // Both outcome flags must be down again after each advert; otherwise the next one would start
    // with the result of the last.
    EXPECT_FALSE(mgr->complete());
    EXPECT_FALSE(mgr->skip());
    ads.setAnswerTwice(false);
  }
}

TEST_F(AdsControllerTest, FailedHighBannerMovesToMediumUntilHighLoadsAgain) {
  ads.setFill(AdKind::Banner, AdTier::High, false);
  boot();
  // Index 0 is the High tier; false means its failure has taken it out of use, which is why the
  // next ShowBanner requests Medium.
  EXPECT_FALSE(mgr->smallBanner(0));
  mgr->ShowBanner();
  seconds(1);
  EXPECT_EQ(loads(AdKind::Banner, AdTier::Medium), 1);
  EXPECT_EQ(ads.bannerTier(), "medium");
}

// Sets the scene up by hand instead of through boot(), which would run past the initialisation;
// HideBanner has to come before the first banner request.
TEST_F(AdsControllerTest, HideBannerBeforeAnyRequestLeavesEveryTierInUse) {
  device.overrideOnline(true);
  auto ids = velmora::loadGameAdIds();
  velmora::registerUnitTiers(ads, *ids);
  load("Splash", [&] {
    mgr = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
    mgr->adIds = ids;
  });
  mgr->HideBanner();
  EXPECT_TRUE(mgr->smallBanner(0));
  EXPECT_TRUE(mgr->smallBanner(1));
  EXPECT_TRUE(mgr->smallBanner(2));
  // The initialisation's ShowBanner still takes the High tier.
  ASSERT_TRUE(waitFor([&] { return ads.bannerTier() == "high"; })) << "the High banner never showed";
  EXPECT_EQ(loads(AdKind::Banner, AdTier::Medium), 0);
}

TEST_F(AdsControllerTest, AHiddenBannerShowsAgainFromItsOwnTierEveryTime) {
  boot();
  ASSERT_EQ(ads.bannerTier(), "high");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("hide and show " + std::to_string(round));
    mgr->HideBanner();
    EXPECT_EQ(ads.bannerTier(), "none");
    EXPECT_TRUE(mgr->smallBanner(0));
    // The loaded banner comes straight back: no new request, no empty strip while one loads.
    mgr->ShowBanner();
    EXPECT_EQ(ads.bannerTier(), "high");
  }
  // The count stays at 1 over three rounds, so hiding keeps the loaded banner instead of
  // discarding it.
  EXPECT_EQ(loads(AdKind::Banner, AdTier::High), 1);
  EXPECT_EQ(loads(AdKind::Banner, AdTier::Medium), 0);
}

TEST_F(AdsControllerTest, OfflineAtStartInitialisesNothingForTheRun) {
  boot(false);
  EXPECT_EQ(loads(AdKind::Rewarded, AdTier::High), 0);
  EXPECT_FALSE(mgr->isRewardedAdHighAvailable);
  EXPECT_FALSE(mgr->interstitialAvailable(0));
  // The connection returns only after the initialisation was passed over, so the show calls still
  // find nothing to show.
  device.overrideOnline(true);
  mgr->ShowRewarded();
  mgr->Show_Interstitial();
  frames(2);
  EXPECT_EQ(ads.showing(), "none");
}

TEST_F(AdsControllerTest, BannerPositionOutsideTheSixPlacesRequestsNone) {
  auto ids = velmora::loadGameAdIds();
  // The valid places are 0 to 5, so 6 is the first value outside them. It is set before the
  // manager receives the ids, which is why boot(), with its own ids, is not used.
  ids->bannerPosition = static_cast<velmora::Ad_Ids::SmallBanner>(6);
  velmora::registerUnitTiers(ads, *ids);
  load("Splash", [&] {
    mgr = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
    mgr->adIds = ids;
  });
  seconds(1.5);
  EXPECT_EQ(loads(AdKind::Banner, AdTier::High), 0);
  EXPECT_EQ(ads.bannerTier(), "none");
}

TEST_F(AdsControllerTest, SecondManagerInAReloadedSceneDestroysItself) {
  boot();
  world.registerScene("Again", [](engine::Scene&) { engine::GameObject::Create("copy")->AddComponent<AdsController>(); });
  world.LoadScene("Again");
  frames(2);
  // The first manager outlives the scene change and stays the instance; the newcomer removes its
  // whole object, not just the component.
  EXPECT_EQ(AdsController::Instance(), mgr);
  EXPECT_EQ(world.FindObject("copy"), nullptr);
}

}  // namespace
