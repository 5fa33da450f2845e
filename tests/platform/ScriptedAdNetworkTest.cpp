/*
 * Tests the scripted advert network, where time and outcomes are set by the test. Loads and events
 * are queued until pump is called, so the fixture advances a fake clock and pumps once per frame,
 * then compares the event log with an exact list. Adverts are created by unit id, and the id is
 * mapped to a kind and tier that decide fill, load counts and what is reported as showing.
 * Everything runs on the test thread, so no locks or polling are needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedAdNetwork.h"

using platform::AdKind;
using platform::AdPosition;
using platform::AdRequest;
using platform::AdTier;
using platform::ScriptedAdNetwork;

namespace {

// A network on a hand-driven game clock, with one unit per kind and tier, and an event log.
class ScriptedNetwork : public ::testing::Test {
 protected:
  // Registers 4 kinds x 3 tiers = 12 units. The time source reads the fixture's own field, so
  // changing time moves the network's clock at once.
  ScriptedNetwork() {
    network.setTimeSource([this] { return time; });
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
      for (AdTier tier : {AdTier::High, AdTier::Medium, AdTier::Low})
        network.setUnitTier(unit(kind, tier), kind, tier);
  }
  // Used both to register a unit and to create its advert, so the two ids cannot drift apart.
  static std::string unit(AdKind kind, AdTier tier) {
    return std::string(platform::toString(kind)) + "-" + platform::toString(tier);
  }
  // Advances the clock by one 60 Hz frame and pumps, like the app's frame loop.
  void frame(int count = 1) {
    // Time moves before the pump, so a load that falls due in this frame is answered in it.
    for (int i = 0; i < count; ++i) {
      time += 1.0 / 60.0;
      network.pump();
    }
  }
  std::function<void()> note(const std::string& what) {
    return [this, what] { events.push_back(what); };
  }

  double time = 10.0;
  ScriptedAdNetwork network;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(ScriptedNetwork, LoadsAnswerAfterTheDelayOfGameTimeWithTheTierFill) {
  network.setFill(AdKind::Interstitial, AdTier::High, false);
  auto high = network.createInterstitial(unit(AdKind::Interstitial, AdTier::High));
  auto low = network.createInterstitial(unit(AdKind::Interstitial, AdTier::Low));
  high->onLoaded = note("high loaded");
  high->onFailedToLoad = [this](const std::string& error) { events.push_back("high failed: " + error); };
  low->onLoaded = note("low loaded");
  high->load(AdRequest{});
  low->load(AdRequest{});
  // A repeated load is not merged with the first: it is counted and answered separately, which
  // gives two "low loaded" events.
  low->load(AdRequest{});

  frame(29);  // 0.483 s of the 0.5 s delay
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(low->isLoaded());
  // The 30th frame brings the total to 30/60 = 0.5 s. Both adverts answer in this pump, in the
  // order they were requested.
  frame(1);
  EXPECT_EQ(events, (std::vector<std::string>{"high failed: No fill.", "low loaded", "low loaded"}));
  EXPECT_FALSE(high->isLoaded());
  EXPECT_TRUE(low->isLoaded());
  // Counts requests and not successes, so the load without fill is included.
  EXPECT_EQ(network.loads(AdKind::Interstitial, AdTier::High), 1);
  EXPECT_EQ(network.loads(AdKind::Interstitial, AdTier::Low), 2);
  EXPECT_EQ(network.loads(AdKind::Interstitial, AdTier::Medium), 0);
  EXPECT_EQ(network.loads(AdKind::Rewarded, AdTier::Low), 0);
}

TEST_F(ScriptedNetwork, EarnGrantsTheRewardThenClosesOnALaterFrame) {
  network.setLoadDelay(0.0);
  auto ad = network.createRewarded(unit(AdKind::Rewarded, AdTier::Medium));
  ad->onOpening = note("opening");
  ad->onEarnedReward = note("earned");
  ad->onClosed = note("closed");
  ad->load(AdRequest{});
  // Even with a zero delay the answer waits for a pump.
  frame();
  ASSERT_TRUE(ad->isLoaded());

  ad->show();
  EXPECT_EQ(network.showing(), "rewarded");
  EXPECT_EQ(network.showingTier(), "medium");
  EXPECT_FALSE(ad->isLoaded()) << "a shown advert is used up";
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opening"}));

  ASSERT_TRUE(network.earn());
  // The reward and the close take one frame each. "earned" being last here shows that "closed" has
  // not been delivered yet.
  frame();
  EXPECT_EQ(events.back(), "earned");
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "earned", "closed"}));
  EXPECT_EQ(network.showing(), "none");
  // Nothing is on screen any more, so there is no reward left to grant.
  EXPECT_FALSE(network.earn());
}

TEST_F(ScriptedNetwork, CloseGivesNoRewardAndEarnAndCloseCanShareAFrame) {
  network.setLoadDelay(0.0);
  auto ad = network.createRewarded(unit(AdKind::Rewarded, AdTier::High));
  ad->onEarnedReward = note("earned");
  ad->onClosed = note("closed");

  ad->load(AdRequest{});
  frame();
  ad->show();
  ASSERT_TRUE(network.close());
  // Three frames leave room for a late reward, which would show up in the list.
  frame(3);
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));

  events.clear();
  ad->load(AdRequest{});
  frame();
  ad->show();
  // Unlike earn, this queues both events for one pump, with the reward still ahead of the close.
  ASSERT_TRUE(network.earnAndCloseSameFrame());
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(ScriptedNetwork, BannersShowWhenLoadedAndReportTheirTier) {
  auto high = network.createBanner(unit(AdKind::Banner, AdTier::High), AdPosition::Bottom);
  EXPECT_EQ(high->unitId(), unit(AdKind::Banner, AdTier::High));
  EXPECT_EQ(high->position(), AdPosition::Bottom);
  high->load(AdRequest{});
  EXPECT_EQ(network.showing(), "none");
  // Uses the default delay of 0.5 s, which is 30 frames. A banner goes on screen by itself once
  // loaded, with no call to show.
  frame(30);
  EXPECT_EQ(network.showing(), "banner");
  EXPECT_EQ(network.bannerTier(), "high");

  high->hide();
  EXPECT_EQ(network.bannerTier(), "none");
  auto medium = network.createBanner(unit(AdKind::Banner, AdTier::Medium), AdPosition::Top);
  medium->load(AdRequest{});
  frame(30);
  EXPECT_EQ(network.bannerTier(), "medium");
  // The hidden banner keeps its loaded advert, so it can return without another load, and it takes
  // over from the medium one that appeared in between.
  high->show();
  EXPECT_EQ(network.bannerTier(), "high") << "the banner shown last is the one reported";
  high->destroy();
  medium->destroy();
  EXPECT_EQ(network.showing(), "none");
}

TEST_F(ScriptedNetwork, ADestroyedInterstitialDropsItsLoadButAShownOneStillReportsClosed) {
  network.setLoadDelay(0.0);
  auto pending = network.createInterstitial(unit(AdKind::Interstitial, AdTier::Low));
  pending->onLoaded = note("pending loaded");
  pending->load(AdRequest{});
  // Destroyed while its answer is still queued, so the pump must drop the callback.
  pending->destroy();
  frame();
  EXPECT_TRUE(events.empty());

  // The ad manager replaces the interstitial it has just shown; its closed event still matters.
  auto shown = network.createInterstitial(unit(AdKind::Interstitial, AdTier::High));
  shown->onClosed = note("closed");
  shown->load(AdRequest{});
  frame();
  shown->show();
  shown->destroy();
  // The test gives up its handle as well, so the network itself has to keep what it needs to
  // deliver the closed event.
  shown.reset();
  EXPECT_EQ(network.showing(), "interstitial");
  network.close();
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(ScriptedNetwork, AppOpenLoadsOnceAndShowsOnce) {
  network.setLoadDelay(0.0);
  std::shared_ptr<platform::AppOpenAd> held;
  network.loadAppOpen(unit(AdKind::AppOpen, AdTier::High), AdRequest{},
                      [&](std::shared_ptr<platform::AppOpenAd> ad, std::string error) {
                        held = ad;
                        events.push_back("loaded:" + error);
                      });
  frame();
  // The advert arrives through the callback, so it must be checked before its handlers are set.
  ASSERT_TRUE(held);
  held->onPresented = note("presented");
  held->onImpression = note("impression");
  held->onPaid = [this](const std::string& currency, std::int64_t value) {
    events.push_back("paid " + currency + " " + std::to_string(value));
  };
  held->onDismissed = note("dismissed");
  held->onFailedToPresent = [this](const std::string& error) { events.push_back("failed: " + error); };
  held->show();
  EXPECT_EQ(network.showing(), "appopen");
  network.close();
  // The advert was used up by the first show, so this one queues a failure behind the dismissal.
  // One pump then delivers the whole sequence in order.
  held->show();
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded:", "presented", "impression", "paid USD 1000",
                                              "dismissed", "failed: This advert was already shown."}));
  EXPECT_EQ(network.loads(AdKind::AppOpen, AdTier::High), 1);

  network.setFill(AdKind::AppOpen, AdTier::High, false);
  network.loadAppOpen(unit(AdKind::AppOpen, AdTier::High), AdRequest{},
                      [&](std::shared_ptr<platform::AppOpenAd> ad, std::string error) {
                        // A failed load still calls back, with a null advert and the reason as
                        // text; a successful one passed an empty error.
                        EXPECT_FALSE(ad);
                        events.push_back("second:" + error);
                      });
  frame();
  EXPECT_EQ(events.back(), "second:No fill.");
}

TEST_F(ScriptedNetwork, AnswerTwiceRepeatsEveryEvent) {
  network.setAnswerTwice(true);
  network.setLoadDelay(0.0);
  bool initialised = false;
  int completions = 0;
  network.initialize([&] { initialised = true, ++completions; });
  auto ad = network.createInterstitial(unit(AdKind::Interstitial, AdTier::High));
  ad->onLoaded = note("loaded");
  ad->onOpening = note("opening");
  ad->load(AdRequest{});
  EXPECT_FALSE(initialised) << "initialisation completes on the next pump";
  frame();
  // Doubling covers initialisation as well as advert events.
  EXPECT_EQ(completions, 2);
  ad->show();
  frame();
  // The repeats follow directly after their originals, and a single load and a single show
  // produced all four.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded", "opening", "opening"}));
}
