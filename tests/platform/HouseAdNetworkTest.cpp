/*
 * Runs the house advert network on temporary asset folders and checks its events, overlay, drawing
 * and config loading. Adverts load and report on the network's worker thread, while the tests
 * drive the overlay from their own: update() is fed invented seconds and taps go in as pointer
 * events, so the close delay is never really waited out. Callbacks append to a mutex-guarded log
 * which the tests poll. An advert is loaded before it is shown, and a closing tap counts only once
 * enough overlay time has passed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/Overlays.h"
#include "platform/HouseAdNetwork.h"

using engine::PointerPhase;
using platform::AdKind;
using platform::AdPosition;
using platform::AdRequest;
using platform::HouseAdNetwork;
using platform::HouseAdOverlay;
using platform_test::LogCapture;
using platform_test::TempDir;
using platform_test::waitFor;

namespace {

// An asset folder with a fast house.json, and a thread-safe log of events with their threads.
class HouseNetwork : public ::testing::Test {
 protected:
  // The config is written here because each test builds its network afterwards, from this folder.
  // Turning app-open fill off gives the failed-load path something to hit.
  HouseNetwork() {
    std::filesystem::create_directories(assets.path() / "ads");
    std::ofstream(assets.path() / "ads" / "house.json")
        << R"({"loadDelaySeconds":0.02,"fill":{"banner":true,"interstitial":true,"rewarded":true,"appopen":false}})";
  }

  // The returned callback runs later on another thread, so it holds its own copy of the text. Text
  // and thread id are pushed under one lock, which keeps the two vectors matched index by index.
  std::function<void()> note(const std::string& what) {
    return [this, what] {
      std::lock_guard lock(mutex);
      events.push_back(what);
      threads.push_back(std::this_thread::get_id());
    };
  }
  std::vector<std::string> seen() {
    std::lock_guard lock(mutex);
    return events;
  }
  // Searches the whole history, so an event logged earlier satisfies it at once. To wait for a
  // repeat of the same name, count the events instead.
  bool waitForEvent(const std::string& what) {
    return waitFor([&] {
      auto e = seen();
      return std::find(e.begin(), e.end(), what) != e.end();
    });
  }
  static void tap(HouseAdOverlay& overlay, SDL_FRect r) {
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    overlay.handlePointer(PointerPhase::Down, x, y);
    overlay.handlePointer(PointerPhase::Up, x, y);
  }
  // Returns void because ASSERT_TRUE needs that. Polling isLoaded() lets it serve adverts that
  // have no onLoaded callback set.
  template <class Ad>
  void loadAndWait(Ad& ad) {
    ad->load(AdRequest{});
    ASSERT_TRUE(waitFor([&] { return ad->isLoaded(); }));
  }

  TempDir assets;
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
};

}  // namespace

TEST_F(HouseNetwork, DeliversEveryEventFromItsWorkerThread) {
  HouseAdNetwork network(assets.str(), "Title");
  EXPECT_EQ(network.config().loadDelaySeconds, 0.02);
  EXPECT_FALSE(network.config().fills(AdKind::AppOpen));
  // Constructing the network is enough to put its overlay in the engine's list.
  EXPECT_NE(std::find(engine::overlays().begin(), engine::overlays().end(), &network.overlay()),
            engine::overlays().end());

  network.initialize(note("initialised"));
  auto ad = network.createInterstitial("house-interstitial");
  ad->onLoaded = note("loaded");
  ad->onOpening = note("opening");
  ad->onClosed = note("closed");
  loadAndWait(ad);
  ad->show();
  ASSERT_TRUE(waitForEvent("opening"));
  network.overlay().update(HouseAdOverlay::kCloseDelay);
  tap(network.overlay(), HouseAdOverlay::closeButtonRect());
  ASSERT_TRUE(waitForEvent("closed"));

  // A failed app-open load arrives as a null advert plus an error text. The trailing () runs the
  // note immediately, so the thread recorded is the one that called this completion.
  network.loadAppOpen("house-appopen", AdRequest{}, [this](std::shared_ptr<platform::AppOpenAd> got, std::string error) {
    note(got ? "appopen" : "appopen failed: " + error)();
  });
  ASSERT_TRUE(waitForEvent("appopen failed: No fill."));

  std::lock_guard lock(mutex);
  // The five are initialised, loaded, opening, closed and the app-open failure.
  ASSERT_EQ(events.size(), 5u);
  for (std::thread::id id : threads) {
    EXPECT_EQ(id, network.workerThreadId());
    EXPECT_NE(id, std::this_thread::get_id());
  }
}

TEST_F(HouseNetwork, AnInterstitialCanOnlyBeClosedAfterTwoSeconds) {
  HouseAdNetwork network(assets.str());
  auto ad = network.createInterstitial("house-interstitial");
  ad->onClosed = note("closed");
  loadAndWait(ad);
  ad->show();
  HouseAdOverlay& overlay = network.overlay();
  EXPECT_TRUE(overlay.blocksInput());
  EXPECT_TRUE(overlay.handlePointer(PointerPhase::Down, 540, 960)) << "a full-screen advert swallows input";

  // At 1.9 seconds the tap must leave the advert up; another 0.2 makes 2.1, past the limit, and
  // the same tap closes it.
  overlay.update(1.9);
  tap(overlay, HouseAdOverlay::closeButtonRect());
  EXPECT_TRUE(overlay.blocksInput());
  overlay.update(0.2);
  tap(overlay, HouseAdOverlay::closeButtonRect());
  EXPECT_FALSE(overlay.blocksInput());
  EXPECT_TRUE(waitForEvent("closed"));
}

TEST_F(HouseNetwork, ARewardedAdvertRewardsOnlyWhenWatchedForFiveSeconds) {
  HouseAdNetwork network(assets.str());
  auto ad = network.createRewarded("house-rewarded");
  ad->onEarnedReward = note("earned");
  ad->onClosed = note("closed");
  HouseAdOverlay& overlay = network.overlay();

  loadAndWait(ad);
  ad->show();
  // 4.9 seconds is long enough to close but short of the five needed for the reward, so only
  // "closed" may be logged.
  overlay.update(4.9);
  tap(overlay, HouseAdOverlay::closeButtonRect());
  ASSERT_TRUE(waitForEvent("closed"));
  EXPECT_EQ(seen(), (std::vector<std::string>{"closed"}));

  loadAndWait(ad);
  ad->show();
  // 300 steps of 1/60 second add up to five seconds, so the reward has to come from accumulated
  // frame time, without a tap.
  for (int i = 0; i < 300; ++i) overlay.update(1.0 / 60.0);
  ASSERT_TRUE(waitForEvent("earned"));
  EXPECT_TRUE(overlay.blocksInput()) << "it stays up until closed";
  tap(overlay, HouseAdOverlay::closeButtonRect());
  // The first round already logged "closed", so waiting for that name would return too early; the
  // total is awaited instead.
  ASSERT_TRUE(waitFor([&] { return seen().size() == 3; }));
  EXPECT_EQ(seen(), (std::vector<std::string>{"closed", "earned", "closed"}));
}

TEST_F(HouseNetwork, BannersAreDrawnAtTheirPositionAtThreeTimesTheStandardSize) {
  std::filesystem::create_directories(assets.path() / "art" / "ads");
  std::ofstream(assets.path() / "art" / "ads" / "banner.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="50" viewBox="0 0 320 50">)"
         R"(<rect width="320" height="50" fill="#00ff00"/></svg>)";
  // Three times 320 x 50 is 960 x 150. On the 1080 x 1920 reference screen the bottom right corner
  // then gives x = 1080 - 960 = 120 and y = 1920 - 150 = 1770.
  EXPECT_EQ(HouseAdOverlay::bannerRect(AdPosition::BottomRight).x, 120.0f);
  EXPECT_EQ(HouseAdOverlay::bannerRect(AdPosition::BottomRight).y, 1770.0f);
  EXPECT_EQ(HouseAdOverlay::bannerRect(AdPosition::TopLeft).w, 960.0f);

  HouseAdNetwork network(assets.str(), "Title");
  auto banner = network.createBanner("house-banner", AdPosition::Bottom);
  banner->onLoaded = note("loaded");
  banner->load(AdRequest{});
  ASSERT_TRUE(waitForEvent("loaded"));

  // A 216 x 384 window: a fifth of the reference screen.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 216, 384, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  // Presenting first flushes queued drawing into the surface. The pitch is in bytes, hence the
  // division by 4 for 32-bit pixels, and the mask drops alpha.
  auto pixel = [&](int x, int y) {
    SDL_RenderPresent(renderer);
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  };
  const engine::ScreenMapping mapping{0.2f, 0.0f, 0.0f, 216, 384};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  network.overlay().draw(renderer, mapping);
  // At scale 0.2 the banner's top edge, 1770, lands on row 354, so row 370 is inside and row 340
  // above. Its centred left edge, 60, lands on column 12, right of column 5.
  EXPECT_EQ(pixel(108, 370), 0x00ff00u) << "inside the bottom banner";
  EXPECT_EQ(pixel(108, 340), 0x000000u) << "above the banner";
  EXPECT_EQ(pixel(5, 370), 0x000000u) << "left of the centred banner";
  // Pointer positions are in reference units, not window pixels: 1850 lies within the banner's
  // 1770 to 1920, while 960 is left for the game.
  EXPECT_TRUE(network.overlay().handlePointer(PointerPhase::Down, 540, 1850));
  EXPECT_FALSE(network.overlay().handlePointer(PointerPhase::Down, 540, 960));

  // Without its art the interstitial falls back to the gradient card over the whole screen.
  auto ad = network.createInterstitial("house-interstitial");
  loadAndWait(ad);
  LogCapture log;
  ad->show();
  // Clearing removes the earlier frame, so a green pixel could only come from the banner being
  // drawn again.
  SDL_RenderClear(renderer);
  network.overlay().draw(renderer, mapping);
  EXPECT_NE(pixel(108, 192), 0x000000u);
  EXPECT_NE(pixel(108, 370), 0x00ff00u) << "the banner is covered";
  EXPECT_EQ(log.countContaining("interstitial.svg not found"), 1);

  // The network outlives the renderer here, so the overlay gives up its graphics while the
  // renderer still exists. The surface goes last because the renderer draws into it.
  network.overlay().releaseGraphics();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(HouseAdConfig, NamesTheFileAndFieldOfEachFaultAndKeepsDefaults) {
  TempDir assets;
  std::filesystem::create_directories(assets.path() / "ads");
  const std::string path = (assets.path() / "ads" / "house.json").string();
  LogCapture log;

  auto missing = platform::HouseAdConfig::load(path);
  EXPECT_EQ(missing.loadDelaySeconds, 0.6);
  EXPECT_EQ(log.countContaining(path + " not found"), 1);

  // Faults are handled field by field: wrong types and a path climbing out of the assets fall back
  // to defaults, while the valid rewarded entries beside them are kept.
  std::ofstream(path) << R"({"loadDelaySeconds":"soon","fill":{"banner":"yes","rewarded":false},)"
                         R"("creatives":{"banner":"../../etc/passwd","rewarded":"ads/reward2"}})";
  auto bad = platform::HouseAdConfig::load(path);
  EXPECT_EQ(bad.loadDelaySeconds, 0.6);
  EXPECT_TRUE(bad.fills(AdKind::Banner));
  EXPECT_FALSE(bad.fills(AdKind::Rewarded));
  EXPECT_EQ(bad.creative(AdKind::Banner), "ads/banner");
  EXPECT_EQ(bad.creative(AdKind::Rewarded), "ads/reward2");
  // The file names no app-open creative, and the default is the interstitial's.
  EXPECT_EQ(bad.creative(AdKind::AppOpen), "ads/interstitial");
  for (const char* field : {"\"loadDelaySeconds\"", "\"fill.banner\"", "\"creatives.banner\""})
    EXPECT_EQ(log.countContaining(path + ": field " + field), 1) << field;

  // The temporary stream truncates the old file and closes at the end of the statement, so load()
  // reads the complete new text.
  std::ofstream(path) << "{ not json";
  platform::HouseAdConfig::load(path);
  EXPECT_EQ(log.countContaining(path + ": not a JSON object"), 1);
}

TEST_F(HouseNetwork, DrawsNothingOnlyWhileNoAdvertOrBannerIsOnScreen) {
  HouseAdNetwork network(assets.str(), "Title");
  HouseAdOverlay& overlay = network.overlay();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  const engine::ScreenMapping mapping{0.1f, 0.0f, 0.0f, 108, 192};
  // With no advert up, the overlay still answers false until one draw has happened; that idle draw
  // turns the answer to true.
  EXPECT_FALSE(overlay.drawsNothing()) << "before its first draw";
  overlay.draw(renderer, mapping);
  EXPECT_TRUE(overlay.drawsNothing()) << "idle";

  auto ad = network.createInterstitial("house-interstitial");
  ad->onClosed = note("closed");
  loadAndWait(ad);
  ad->show();
  EXPECT_FALSE(overlay.drawsNothing()) << "an interstitial on screen";
  overlay.draw(renderer, mapping);
  overlay.update(HouseAdOverlay::kCloseDelay);
  tap(overlay, HouseAdOverlay::closeButtonRect());
  ASSERT_TRUE(waitForEvent("closed"));
  // Closing alone restores the idle answer; no further draw is needed.
  EXPECT_TRUE(overlay.drawsNothing()) << "the interstitial closed";

  auto banner = network.createBanner("house-banner", AdPosition::Bottom);
  banner->onLoaded = note("loaded");
  banner->load(AdRequest{});
  ASSERT_TRUE(waitForEvent("loaded"));
  EXPECT_FALSE(overlay.drawsNothing()) << "a banner on screen";

  overlay.releaseGraphics();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
